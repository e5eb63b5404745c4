#include "io/record_pickers.h"

#include <string>

#include "mobs/mob_class.h"
#include "objects/obj_class.h"
#include "rooms/room_class.h"
#include "ui/owned_string.h"
#include "ui/prompts.h"
#include "ui/s_menu.h"

namespace {

struct picker_style {
    int frame_colour;
    int hot_colour;
};

const char* record_name(const room_class* room) { return room->title; }
const char* record_name(const mob_class* mob) { return mob->short_description; }
const char* record_name(const obj_class* obj) { return obj->short_description; }

// Shows every record of the list, the current one highlighted. The list text grows with
// the area, so it is built outside the shared work buffer.
template <class R>
int16_t pick_record(R* head, int16_t current, bool offer_none, picker_style style,
                    const char* caption = nullptr, int caption_offset = 0) {
    std::string list = offer_none ? "(None)" : "";
    int line = offer_none ? 1 : 0;
    int highlighted = 0;
    for (R* record = head; record; record = record->next, ++line) {
        append_list_entry(list, record->vnum, record_name(record));
        if (record->vnum == current) highlighted = line;
    }

    int result;
    {
        s_menu records(&list[0], 21, 6, 59, 20, style.frame_colour, 7, style.hot_colour, caption,
                       21 + caption_offset + 1);
        records.draw();
        result = records.select(highlighted);
    }

    if (result < 0) return caption ? -1 : current;
    if (offer_none && result == 0) return -1;
    int index = offer_none ? result - 1 : result;
    R* record = head;
    for (; record && index > 0; --index) record = record->next;
    return record ? record->vnum : current;
}

template <class R>
void print_record_ref(const R* record, int16_t number, int first_column, int row, int last_column,
                      int attribute) {
    std::string text;
    if (number <= 0)
        text = "(None)";
    else if (record)
        text = "#" + std::to_string(number) + ": " + text_or_empty(record_name(record));
    else
        text = "#" + std::to_string(number) + ": (Unknown)";
    print_field(text.c_str(), first_column, row, last_column, attribute);
}

}  // namespace

int16_t pick_room(int16_t current, bool offer_none) {
    return pick_record(room_list, current, offer_none, {2, 10});
}

int16_t pick_object(int16_t current, bool offer_none) {
    return pick_record(obj_list, current, offer_none, {8, 15});
}

int16_t pick_mobile(int16_t current, bool offer_none, const char* caption, int caption_offset) {
    return pick_record(mob_list, current, offer_none, {4, 12}, caption, caption_offset);
}

void print_room_ref(int16_t number, int first_column, int row, int last_column, int attribute) {
    print_record_ref(number > 0 ? find_room(number) : nullptr, number, first_column, row,
                     last_column, attribute);
}

void print_object_ref(int16_t number, int first_column, int row, int last_column, int attribute) {
    print_record_ref(number > 0 ? find_object(number) : nullptr, number, first_column, row,
                     last_column, attribute);
}

void print_mobile_ref(int16_t number, int first_column, int row, int last_column, int attribute) {
    print_record_ref(number > 0 ? find_mobile(number) : nullptr, number, first_column, row,
                     last_column, attribute);
}

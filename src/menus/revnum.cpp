#include "menus/revnum.h"

#include <map>
#include <string>
#include <utility>

#include "model/area_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"
#include "ui/status_line.h"

namespace {

// What a number of the area is: a record's own vnum, a reference to one (kept only where
// it names something), or a reset's number (0 or less meaning no record).
enum class number_kind { mobile, object, room, reference, reset_number };

constexpr int16_t item_container = 15;
constexpr int highest_new_hundred = 326;

// Every number that re-vnum collects and rewrites, in its order: mobiles, objects with
// their container keys, rooms with their exits, then the resets.
template <class visit>
void for_each_area_number(visit&& v) {
    for (mob_class* mob = mob_list; mob; mob = mob->next) v(mob->vnum, number_kind::mobile);
    for (obj_class* obj = obj_list; obj; obj = obj->next) {
        v(obj->vnum, number_kind::object);
        if (obj->item_type == item_container && obj->values[2] > 0)
            v(obj->values[2], number_kind::reference);
    }
    for (room_class* room = room_list; room; room = room->next) {
        v(room->vnum, number_kind::room);
        for (room_exit& exit : room->exits) {
            if (exit.to_room > 0) v(exit.to_room, number_kind::reference);
            if (exit.key > 0) v(exit.key, number_kind::reference);
        }
    }
    for (reset_class* reset = mob_reset_list; reset; reset = reset->next) {
        v(reset->argument1, number_kind::reset_number);
        if (reset->type == 'M') v(reset->argument3, number_kind::reset_number);
    }
    for (reset_class* list : {obj_reset_list, put_reset_list}) {
        for (reset_class* reset = list; reset; reset = reset->next) {
            v(reset->argument1, number_kind::reset_number);
            v(reset->argument3, number_kind::reset_number);
        }
    }
    for (reset_class* list : {door_reset_list, r_reset_list})
        for (reset_class* reset = list; reset; reset = reset->next)
            v(reset->argument1, number_kind::reset_number);
}

const char* kind_name(number_kind kind) {
    return kind == number_kind::mobile ? "Mobile" : kind == number_kind::object ? "Object" : "Room";
}

// Why the mapping cannot be made, or "" when it can: "#0" ends its block, so a record of
// vnum 0 could not be read back, and the game server refuses an area with a vnum twice.
std::string mapping_fault(const hundred_table& table) {
    std::string fault;
    std::map<std::pair<number_kind, int16_t>, int16_t> old_vnum_of;
    for_each_area_number([&](int16_t& number, number_kind kind) {
        if (!fault.empty() || kind == number_kind::reference || kind == number_kind::reset_number)
            return;
        const int16_t moved = remap_vnum(number, table);
        const std::string what = kind_name(kind);
        if (moved == 0 && number != 0) {
            fault = "\n   " + what + " " + std::to_string(number) + " would get Vnum 0.\n" +
                    "        Nothing was Changed.";
            return;
        }
        auto [earlier, first] = old_vnum_of.emplace(std::make_pair(kind, moved), number);
        if (!first && earlier->second != number)
            fault = "\n  " + what + "s " + std::to_string(earlier->second) + " and " +
                    std::to_string(number) + " would share\n  Vnum " + std::to_string(moved) +
                    ". Nothing was Changed.";
    });
    return fault;
}

// The number of mobiles, objects and rooms that got a new vnum.
long rewrite_area(area_class& area, const hundred_table& table) {
    area.area_number =
        static_cast<int16_t>(remap_vnum(static_cast<int16_t>(area.area_number * 100), table) / 100);
    long moved_records = 0;
    for_each_area_number([&table, &moved_records](int16_t& number, number_kind kind) {
        if (kind == number_kind::reset_number && number <= 0) return;
        const int16_t moved = remap_vnum(number, table);
        if (moved != number && kind != number_kind::reference && kind != number_kind::reset_number)
            ++moved_records;
        number = moved;
    });
    for (mob_class* mob = mob_list; mob; mob = mob->next)
        if (mob->shop) mob->shop->keeper = mob->vnum;
    return moved_records;
}

// The column after the entry's label, whose number is one to three digits long.
int new_hundred_column(int16_t old_hundred) {
    return old_hundred < 10 ? 52 : old_hundred >= 100 ? 54 : 53;
}

// A typed hundred beyond the vnums' range becomes 326; a value left as it was stays.
form_field new_hundred_field(int key, int row, hundred_entry& entry) {
    field_place place{new_hundred_column(entry.old_hundred), row, 59};
    form_field field = number_field(key_set{key}, place, entry.new_hundred, 3);
    field.edit = [edit = field.edit, &entry] {
        const int16_t before = entry.new_hundred;
        edit();
        const int16_t typed = entry.new_hundred;
        if (typed != before && (typed < 0 || typed > highest_new_hundred))
            entry.new_hundred = highest_new_hundred;
    };
    return field;
}

// "V": the warning when more than one hundred moves, then the mapping is tried; a fault
// keeps the dialogue open with nothing changed.
bool confirm_and_rewrite(area_class& area, const hundred_table& table) {
    if (table.size() > 1) {
        int key = message_box_whole(
            " *WARNING*: The Area Numbers you are\n Re-Vnumming to must be Unique or Bad\n"
            " Things may happen. Continue(Y/N)?");
        if (key != 'Y' && key != 'y') return false;
    }
    std::string fault = mapping_fault(table);
    if (!fault.empty()) {
        failure_window(fault.c_str());
        return false;
    }
    report_result("Re-vnumbered " + counted(rewrite_area(area, table), "record"));
    return true;
}

}  // namespace

void add_hundred(int16_t number, hundred_table& table) {
    const int16_t hundred = static_cast<int16_t>(number / 100);
    for (const hundred_entry& entry : table)
        if (entry.old_hundred == hundred) return;
    if (table.size() < max_hundreds) table.push_back({hundred, hundred});
}

int16_t remap_vnum(int16_t number, const hundred_table& table) {
    const int16_t hundred = static_cast<int16_t>(number / 100);
    for (const hundred_entry& entry : table)
        if (entry.old_hundred == hundred)
            return static_cast<int16_t>(entry.new_hundred * 100 + (number - hundred * 100));
    return number;
}

void revnum_area(area_class& area) {
    // Other Options may re-vnum more than once: each run says what it did.
    start_status_action();
    hundred_table table;
    for_each_area_number([&table](int16_t& number, number_kind) { add_hundred(number, table); });
    if (table.empty()) {
        failure_window("\n           No Vnums to Change.");
        return;
    }

    std::string text;
    form f;
    for (size_t j = 0; j < table.size(); ++j) {
        const int key = '1' + static_cast<int>(j);
        text += "~" + std::string(1, static_cast<char>(key)) + "~. Change Area Number \"" +
                std::to_string(table[j].old_hundred) + "\" to:\n";
        f.fields.push_back(new_hundred_field(key, static_cast<int>(j) + 5, table[j]));
    }
    text += "~V~. Do Re-Vnum";
    f.window = form_window{20, 3, 61, static_cast<int>(table.size()) + 7, {3, 7, 11}, text.c_str()};
    f.leave_keys = {{"Vv", edit_leave, [&] { return confirm_and_rewrite(area, table); }},
                    {"\x1b", edit_leave}};
    run_form(f);
}

#include "editors/reset_list_screens.h"

#include <memory>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "editors/reset_editors.h"
#include "format/vnum_index.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/record_editing.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "pickers/record_pickers.h"

namespace {

// The records that reset lines name, indexed once each time the list is shown, so that a
// long list is built in time proportional to its length.
struct named_records {
    vnum_index<mob_class> mobiles{nullptr};
    vnum_index<obj_class> objects{nullptr};
    vnum_index<room_class> rooms{nullptr};
};

// What a reset number names: "(None)" for 0 or below, "#n: name" for a record of the area,
// "#n: (Unknown)" for a number no record has.
template <class R>
std::string named_reference(int16_t number, const vnum_index<R>& records, char* R::*name) {
    const R* found = number > 0 ? records.find(number) : nullptr;
    return record_reference(number, found != nullptr, found ? found->*name : nullptr);
}

using namer = std::string (*)(const named_records&, int16_t);

std::string mobile_named(const named_records& named, int16_t number) {
    return named_reference(number, named.mobiles, &mob_class::short_description);
}
std::string object_named(const named_records& named, int16_t number) {
    return named_reference(number, named.objects, &obj_class::short_description);
}
std::string room_named(const named_records& named, int16_t number) {
    return named_reference(number, named.rooms, &room_class::title);
}

// A reset screen: its list, type and what its steps call a reset, caption, what its numbers name,
// editor and removal.
list_screen<reset_class> reset_screen(reset_class*& list, char type, const char* kind,
                                      const char* caption, int caption_x, namer first_named,
                                      namer third_named, int (*edit)(reset_class&),
                                      void (*remove)(reset_class&)) {
    auto named = std::make_shared<named_records>();
    list_screen<reset_class> screen;
    screen.window = {11, 6, 70, 20, reset_colours, caption, caption_x};
    screen.records = [&list, type, named] {
        *named = {vnum_index<mob_class>(mob_list), vnum_index<obj_class>(obj_list),
                  vnum_index<room_class>(room_list)};
        std::vector<reset_class*> shown;
        for (reset_class* reset = list; reset; reset = reset->next)
            if (reset->type == type) shown.push_back(reset);
        return shown;
    };
    screen.line = [first_named, third_named, named](const reset_class& reset) {
        return first_named(*named, reset.argument1) + " -> " + third_named(*named, reset.argument3);
    };
    // A reset's line begins with the record it loads, and digits jump by that record's vnum.
    screen.vnum = [](const reset_class& reset) { return reset.argument1; };
    screen.create = [type] { return add_reset(type); };
    screen.edit = edit;
    screen.remove = remove;
    screen.unfinished = names_nothing;
    screen.named = [kind](const reset_class& reset) {
        return std::string(kind) + " of #" + std::to_string(reset.argument1);
    };
    return screen;
}

}  // namespace

list_screen<reset_class> mob_reset_list_descriptor() {
    return reset_screen(mob_reset_list, 'M', "mobile reset", "Press 'C' to Create a Mob Reset", 25,
                        mobile_named, room_named, edit_mob_reset, remove_mob_reset);
}

list_screen<reset_class> obj_reset_list_descriptor() {
    return reset_screen(obj_reset_list, 'O', "object reset", "Press 'C' to Create an Object Reset",
                        23, object_named, room_named, edit_obj_reset, remove_reset);
}

list_screen<reset_class> put_reset_list_descriptor() {
    return reset_screen(put_reset_list, 'P', "put reset", "Press 'C' to Create a Put Reset", 25,
                        object_named, object_named, edit_put_reset, remove_reset);
}

void mob_reset_list_screen(area_class&) { run_list_screen(mob_reset_list_descriptor()); }
void obj_reset_list_screen(area_class&) { run_list_screen(obj_reset_list_descriptor()); }
void put_reset_list_screen(area_class&) { run_list_screen(put_reset_list_descriptor()); }

// The shipped sample area: it shows builders every kind of record, and every flag bit,
// type, location, special and trigger it uses is named by the shipped list files, so that
// no form or walk shows "(Unknown)" for it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/owned_string.h"
#include "format/list_files.h"
#include "format/read_context.h"
#include "format/read_primitives.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/help_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "model/shop_class.h"
#include "platform/memory_console.h"
#include "support/editor_fixture.h"
#include "support/parse_error_catcher.h"
#include "support/temp_folder.h"

namespace {

// How read_list takes what follows an entry's name: not at all, as a plain integer, or as flag
// bits.
enum class number_kind { none, value, flags };

// The entries of one shipped list file: name to number (0 for name lists), marker kept.
struct shipped_list {
    // Keyed by name, so if a name came twice the later entry's number and marker would replace the
    // earlier ones, while all_bits would keep the bits of both.
    std::map<std::string, uint32_t> numbers;
    std::map<std::string, int> markers;
    uint32_t all_bits = 0;

    // Searches the numbers rather than the names, so it has to walk the whole map; the lists are
    // small enough for that.
    bool has_value(uint32_t value) const {
        for (const auto& entry : numbers)
            if (entry.second == value) return true;
        return false;
    }
    // Accepts null and answers false, so a record without a name counts as not named.
    bool has_name(const char* name) const { return name && numbers.count(name) == 1; }
    // True when no bit lies outside the list. With all_bits 3, bits 5 leave 4 over and fail, while
    // bits 2 pass; 0 passes for any list.
    bool covers_bits(uint32_t bits) const { return (bits & ~all_bits) == 0; }
};

// Reads a whole list file into memory. The kind and the form must match the file's layout, because
// the number is read from the same stream that next_entry moves along.
shipped_list read_list(const char* file_name, number_kind kind,
                       list_file_reader::entry_form form = list_file_reader::unmarked) {
    shipped_list list;
    list_file_reader reader(file_name, form);
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value.
    EXPECT_TRUE(reader.is_open()) << file_name;
    while (reader.next_entry()) {
        // Stays 0 for name lists, which leaves all_bits at 0 too; only has_name and the markers
        // mean anything for them.
        uint32_t number = 0;
        if (kind == number_kind::value)
            number = static_cast<uint16_t>(read_integer(reader.file()));
        else if (kind == number_kind::flags)
            number = read_flags(reader.file());
        list.numbers[reader.name()] = number;
        list.markers[reader.name()] = reader.marker();
        list.all_bits |= number;
    }
    return list;
}

// Loads the sample afresh for each test. The tests then reach the records through the lists such
// as room_list and mob_list, not through the area member.
class sample_area : public editor_test {
protected:
    void SetUp() override {
        folder.add_source_file("data/KEEP.ARE");
        std::unique_ptr<text_file> file = text_file::open("KEEP.ARE");
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on an
        // area that wasn't read.
        ASSERT_NE(file, nullptr);
        read_context in(*file);
        read_area_file(area, &in);
    }
    area_class area;
};

// Works for any record chained through next; a null head counts as 0.
template <class R>
int count(R* head) {
    int n = 0;
    for (; head; head = head->next) ++n;
    return n;
}

TEST_F(sample_area, shows_every_kind_of_record) {
    EXPECT_GE(count(room_list), 12);
    EXPECT_EQ(count(help_list), 2);
    // Every exit leads to a room of the area that leads back the opposite way.
    for (room_class* room = room_list; room; room = room->next) {
        for (int d = 0; d < direction_count; ++d) {
            const room_exit& exit = room->exits[d];
            // A to_room of 0 or below is taken as no exit in that direction.
            if (exit.to_room <= 0) continue;
            SCOPED_TRACE(testing::Message() << room->vnum << " dir " << d);
            room_class* target = find_room(exit.to_room);
            // Fatal because the next line reads through the pointer.
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(target->exits[opposite_direction(d)].to_room, room->vnum);
        }
    }
    // Every door reset sets a real door.
    EXPECT_NE(door_reset_list, nullptr);
    for (reset_class* reset = door_reset_list; reset; reset = reset->next) {
        // In a door reset, argument1 is the room's vnum and argument2 the index of the exit in
        // that room.
        room_class* room = find_room(reset->argument1);
        ASSERT_NE(room, nullptr);
        EXPECT_GT(room->exits[reset->argument2].door_type, 0) << reset->argument1;
    }
    // A container that put resets fill.
    ASSERT_NE(put_reset_list, nullptr);
    // Only the first put reset is followed; its argument3 is the vnum of the object that is
    // filled.
    obj_class* container = find_object(put_reset_list->argument3);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->item_type, 15);

    std::set<char> mobile_reset_types;
    for (reset_class* reset = mob_reset_list; reset; reset = reset->next)
        mobile_reset_types.insert(reset->type);
    // Equality works both ways: each of the three types must occur, and no other type may be in
    // this list.
    EXPECT_EQ(mobile_reset_types, (std::set<char>{'E', 'G', 'M'}));
    EXPECT_NE(obj_reset_list, nullptr);

    int shops = 0, languages = 0, object_extras = 0, room_extras = 0, rspecs = 0, triggers = 0;
    bool one_spell = false;
    for (mob_class* mob = mob_list; mob; mob = mob->next) {
        // A comparison adds 1 or 0, so these are counts of records that have the feature, not of
        // the features: a room with three extra descriptions counts once.
        shops += mob->shop != nullptr;
        languages += mob->languages_known != default_languages_known;
        // Both conditions must hold for the same mobile. text_or_empty allows for a mobile without
        // a special, and the spell name must be neither null nor empty.
        one_spell |= text_or_empty(mob->special_function) == std::string("spec_one_spell") &&
                     mob->spell_name && *mob->spell_name;
    }
    std::set<int16_t> item_types;
    for (obj_class* obj = obj_list; obj; obj = obj->next) {
        item_types.insert(obj->item_type);
        object_extras += obj->extra_descriptions != nullptr;
    }
    for (room_class* room = room_list; room; room = room->next) {
        room_extras += room->extra_descriptions != nullptr;
        rspecs += room->rspec != nullptr;
        triggers += room->trigger != nullptr;
    }
    EXPECT_GE(shops, 1);
    EXPECT_GE(languages, 1);
    EXPECT_TRUE(one_spell);
    // A set keeps each type once, so this asks for ten different item types, not ten objects.
    EXPECT_GE(item_types.size(), 10u);
    EXPECT_GE(object_extras, 1);
    EXPECT_GE(room_extras, 1);
    EXPECT_GE(rspecs, 1);
    EXPECT_GE(triggers, 1);
}

TEST_F(sample_area, uses_only_what_the_list_files_name) {
    // Flag lists are asked with covers_bits, value lists with has_value and name lists with
    // has_name. Only the spell and trigger lists are read in the marked form.
    const shipped_list actions = read_list("ACTIONS.LST", number_kind::flags);
    const shipped_list affects = read_list("AFFECTS.LST", number_kind::flags);
    const shipped_list known = read_list("KLANG.LST", number_kind::flags);
    const shipped_list preferred = read_list("PLANG.LST", number_kind::flags);
    const shipped_list specials = read_list("SPECFUNS.LST", number_kind::none);
    const shipped_list spells =
        read_list("SPELLS.LST", number_kind::flags, list_file_reader::marked);
    const shipped_list races = read_list("RACES.LST", number_kind::value);
    const shipped_list item_types = read_list("ITYPES.LST", number_kind::value);
    const shipped_list object_flags = read_list("OBJFLAGS.LST", number_kind::flags);
    const shipped_list wear_flags = read_list("WEARFLAG.LST", number_kind::flags);
    const shipped_list applies = read_list("APPLIES.LST", number_kind::value);
    const shipped_list room_flags = read_list("RFLAGS.LST", number_kind::flags);
    const shipped_list sectors = read_list("SECTORS.LST", number_kind::value);
    const shipped_list doors = read_list("DOORS.LST", number_kind::value);
    const shipped_list rspecs = read_list("RSPECS.LST", number_kind::none);
    const shipped_list trigger_names =
        read_list("TRIGGERS.LST", number_kind::none, list_file_reader::marked);
    const shipped_list wear_locations = read_list("WEARLOC.LST", number_kind::value);

    for (mob_class* mob = mob_list; mob; mob = mob->next) {
        SCOPED_TRACE(testing::Message() << "mobile " << mob->vnum);
        EXPECT_TRUE(actions.covers_bits(mob->action_flags));
        EXPECT_TRUE(affects.covers_bits(mob->affect_flags));
        EXPECT_TRUE(known.covers_bits(mob->languages_known));
        // The list is read as flags but searched for an equal number, so the preferred language
        // must be exactly one entry. With entries 1 and 2, a value of 3 would pass covers_bits but
        // fail here.
        EXPECT_TRUE(preferred.has_value(mob->preferred_language));
        // A special, a spell and a shop are optional; a mobile without one has nothing to look up.
        if (mob->special_function) {
            EXPECT_TRUE(specials.has_name(mob->special_function));
        }
        if (mob->spell_name) {
            EXPECT_TRUE(spells.has_name(mob->spell_name));
        }
        if (mob->shop) {
            EXPECT_TRUE(races.has_value(mob->shop->race));
            for (int16_t type : mob->shop->buy_types) {
                // Slots holding 0 or less are passed over as naming no item type.
                if (type > 0) {
                    EXPECT_TRUE(item_types.has_value(type)) << type;
                }
            }
        }
    }
    for (obj_class* obj = obj_list; obj; obj = obj->next) {
        SCOPED_TRACE(testing::Message() << "object " << obj->vnum);
        EXPECT_TRUE(item_types.has_value(obj->item_type));
        EXPECT_TRUE(object_flags.covers_bits(obj->object_flags));
        EXPECT_TRUE(wear_flags.covers_bits(obj->wear_flags));
        for (apply* a = obj->applies; a; a = a->next)
            EXPECT_TRUE(applies.has_value(a->location)) << a->location;
    }
    for (room_class* room = room_list; room; room = room->next) {
        SCOPED_TRACE(testing::Message() << "room " << room->vnum);
        EXPECT_TRUE(room_flags.covers_bits(room->flags));
        EXPECT_TRUE(sectors.has_value(room->sector_type));
        for (const room_exit& exit : room->exits) {
            // Exits without a door have no type to look up, so only positive door types are
            // checked.
            if (exit.door_type > 0) {
                EXPECT_TRUE(doors.has_value(exit.door_type));
            }
        }
        if (room->rspec) {
            EXPECT_TRUE(rspecs.has_name(room->rspec));
        }
        if (room->trigger) {
            // Fatal because markers.at on the next line throws for a name that isn't in the list.
            ASSERT_TRUE(trigger_names.has_name(room->trigger->name));
            // Knowing the name isn't enough: the letter stored with the room's trigger must equal
            // the marker the list gives that name.
            EXPECT_EQ(trigger_names.markers.at(room->trigger->name), room->trigger->letter);
        }
    }
    for (reset_class* reset = mob_reset_list; reset; reset = reset->next) {
        // Only for this type is argument3 looked up as a wear location; the other types in the
        // list are passed over.
        if (reset->type == 'E') {
            EXPECT_TRUE(wear_locations.has_value(reset->argument3)) << reset->argument3;
        }
    }
}

}  // namespace

/*
 * Runs the look command, plain and with "in", through whole walks and compares the answers with
 * exact text. The expected texts follow from the records and resets of the fixture area, which
 * starts the builder in room 3000 beside a guard, a bag, a statue and a figurine. Several tests
 * change a loaded record first and then look, since a walk shows the area as it stands in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/room_class.h"
#include "model/sort_by_vnum.h"
#include "walk_fixture.h"

namespace {

using look_test = walk_test;

// Equipment appears in the order of the guard's resets, not of the wear positions: the sword at 16
// comes before the object at 3. Object 3005 has no record, so its number is shown instead of a
// name, and the line stays in the list.
const char* const guard_look =
    "He looks tough.\n"
    "The gate guard is in perfect health.\n"
    "\n"
    "The gate guard is using:\n"
    "<Worn - wielded>        a long sword\n"
    "<Worn - worn around the neck twice> (Object #3005 - Not in Area)\n"
    "\n"
    "You peek at the inventory:\n"
    "a loaf of bread\n";

// The word guard matches the mobile first, then the statue (3003), then the figurine (3004), so
// 4.guard finds nothing. Keywords and directions are compared with case, which is why Guard and N
// are refused. The sword inside the bag is not reachable either; sword is answered by the statue's
// extra description.
TEST_F(look_test, looking_at_things_of_the_room) {
    const std::string not_here = "You do not see that here.\n";
    struct case_t {
        const char* line;
        std::string answer;
    } cases[] = {
        {"look guard", guard_look},
        {"look soldier", guard_look},
        // The count goes on from the mobiles to the objects on the floor.
        {"look 2.guard", "A statue of a guard stands here.\n"},
        {"look 3.guard", "A tiny guard figurine lies here.\n"},
        {"look 4.guard", not_here},
        {"look Guard", not_here},
        {"look bag", "A leather bag lies here.\n"},
        // An object's extra description answers whatever the count.
        {"look 5.sword", "The statue holds a stone sword.\n"},
        {"look stone", "The statue holds a stone sword.\n"},
        {"look tapestry", "A faded tapestry.\n"},
        {"look hanging", "A faded tapestry.\n"},
        // The west exit leads nowhere but can be looked at.
        {"look west", "A blank wall.\n"},
        {"look w", "A blank wall.\n"},
        {"look n", "Nothing special there.\n"},
        {"look down", "Nothing special there.\n"},
        {"look N", not_here},
        {"look captain", not_here},  // in another room
        {"look sword", "The statue holds a stone sword.\n"},
        {"look bread", not_here},  // carried, not on the floor
    };
    // Each answer() is a new walk from room 3000, so no case depends on where an earlier one
    // ended.
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(answer(c.line), c.answer);
    }
}

TEST_F(look_test, looking_into_containers) {
    // The bag's flags are 5 = 1 + 4, closeable and closed, yet its contents are listed all the
    // same. Object 3099 is put in by a reset but has no record.
    const std::string bag =
        "A leather bag contains: (Closeable, Not Pickproof, Closed, Not Locked)\n"
        "a long sword\n"
        "(Object #3099 - Not in Area)\n";
    struct case_t {
        const char* line;
        std::string answer;
    } cases[] = {
        {"look in bag", bag},
        {"look i sack", bag},
        {"look IN bag", bag},
        {"l in 1.bag", bag},
        {"look in", "Look in what?\n"},
        {"look in  bag", "Look in what?\n"},
        {"look   in   bag", "Look in what?\n"},  // only the blanks after the command go
        {"look in box", "You do not see that here.\n"},
        {"look in guard", "A statue of a guard contains: \n     Nothing.\n"},
        {"look in 2.guard", "A guard figurine contains: \n     Nothing.\n"},
    };
    // Here the count starts at the objects: guard is the statue and 2.guard the figurine, where a
    // plain look would take the mobile first. Neither has container flags to show, so the part in
    // brackets is left out. With two blanks after "in" the name is taken as empty, hence the
    // question.
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(answer(c.line), c.answer);
    }
}

TEST_F(look_test, container_flags_are_named_bit_by_bit) {
    struct case_t {
        int16_t flags;
        const char* named;
    } cases[] = {
        {0, "(Not Closeable, Not Pickproof, Open, Not Locked)"},
        {15, "(Closeable, Pickproof, Closed, Locked)"},
        {10, "(Not Closeable, Pickproof, Open, Locked)"},
    };
    // The bits are 1 closeable, 2 pickproof, 4 closed and 8 locked. So 10 = 2 + 8 gives a
    // container that is locked and still open: the bits are named independently and not checked
    // against each other.
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.flags);
        find_object(3000)->values[1] = c.flags;
        std::string text = answer("look in bag");
        // Only the first line is compared, as the flags do not alter the contents below it.
        EXPECT_EQ(text.substr(0, text.find('\n')),
                  std::string("A leather bag contains: ") + c.named);
    }
}

TEST_F(look_test, a_mobile_with_only_equipment_carries_nothing) {
    // Element 0 is the text before the first prompt and element 1 the answer to goto, so the look
    // is at 2. The captain's one reset is a sword at position 0, with nothing given to carry.
    EXPECT_EQ(walk({"goto 3002", "look captain"}).at(2),
              "She is in charge.\n"
              "The captain is in perfect health.\n"
              "\n"
              "The captain is using:\n"
              "<Worn - light>          a long sword\n"
              "\n"
              "You peek at the inventory:\n"
              "     Nothing.\n");
}

TEST_F(look_test, missing_texts_have_stand_ins) {
    // Keywords are left alone, so "look guard" and "look 3.guard" still find the records whose
    // other texts are gone.
    mob_class* guard = find_mobile(3000);
    free_string(guard->look_description);
    free_string(guard->short_description);
    free_string(guard->long_description);
    obj_class* figurine = find_object(3004);
    free_string(figurine->long_description);
    free_string(figurine->short_description);
    // The pointer is not handed to any list here: the test relies on the constructor to enter the
    // room in room_list, where the sort and goto 3010 expect it.
    room_class* room = new room_class(3010);
    room->exits[1].direction_description = copy_string("A ladder.");
    sort_by_vnum(room_list);  // the walk starts in the first room, 3000

    std::vector<std::string> answers =
        walk({"look guard", "look 3.guard", "look in figurine", "l", "goto 3010"});
    // The inventory is cut off, since the loaf keeps its texts.
    EXPECT_EQ(answers[1].substr(0, answers[1].find("\nYou peek")),
              "*No Mob Look Description*\n"
              "*No Short Description* is in perfect health.\n"
              "\n"
              "*No Short Description* is using:\n"
              "<Worn - wielded>        a long sword\n"
              "<Worn - worn around the neck twice> (Object #3005 - Not in Area)\n");
    EXPECT_EQ(answers[2], "*No Long Description*\n");
    EXPECT_EQ(answers[3], "*No Short Description* contains: \n     Nothing.\n");
    EXPECT_EQ(answers[4], replaced(replaced(gate_hall_display, "A tiny guard figurine lies here.",
                                            "*No Long Description*"),
                                   "A gate guard stands here.", "*No Long Description*"));
    // An exit with only a description is not listed.
    EXPECT_EQ(answers[5], " [3010] *No Title* <city>\n[Exits: none]\n*No Description*\n");
}

// The alignment limits are inclusive: -350 gives the red aura and 350 the white one, while -349
// and 349 give none. The flags are combined in a different order from the expected prefixes, so
// the order shown has to come from the display.
TEST_F(look_test, aura_and_visibility_prefixes_in_their_order) {
    struct case_t {
        uint32_t affects;
        int16_t alignment;
        const char* prefixes;
    } cases[] = {
        {0, 0, ""},
        {0, -349, ""},
        {0, -350, "(Red Aura) "},
        {0, 349, ""},
        {0x2 | 0x10000 | 0x100000 | 0x100 | 0x80, 350,
         "(Invis) (Hide) (Translucent) (Pink Aura) (Blue Aura) (White Aura) "},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.prefixes);
        mob_class* guard = find_mobile(3000);
        guard->affect_flags = c.affects;
        guard->alignment = c.alignment;
        std::string display = answer("look");
        // The line break in front ties the prefixes to the start of the line. Without it the empty
        // cases would match even if an unwanted prefix were printed.
        EXPECT_NE(display.find(std::string("\n") + c.prefixes + "A gate guard stands here.\n"),
                  std::string::npos)
            << display;
    }
    // For objects the red aura comes from a flag bit, not from an alignment. Flag 0x4 has no
    // prefix of its own and must leave the line bare.
    struct object_case {
        uint32_t flags;
        const char* prefixes;
    } object_cases[] = {
        {0x2 | 0x1 | 0x40 | 0x10 | 0x8000 | 0x20,
         "(Invis) (Blue Aura) (Red Aura) (Magical) (Glowing) (Humming) "},
        {0x4, ""},
    };
    for (const object_case& c : object_cases) {
        SCOPED_TRACE(c.prefixes);
        find_object(3001)->object_flags = c.flags;
        std::string text = answer("look in bag");
        EXPECT_NE(text.find(std::string("\n") + c.prefixes + "a long sword\n"), std::string::npos)
            << text;
    }
}

TEST_F(look_test, a_missing_list_file_is_reported_and_the_display_goes_on) {
    // An empty text removes the file instead of writing an empty one. The report takes the place
    // of the flag names only; the sector name and the rest of the display follow as usual.
    write_list_file("rflags.lst", "");
    EXPECT_EQ(answer("look"), replaced(gate_hall_display, " [DARK] [INDOORS]",
                                       " *File 'rflags.lst' couldn't be opened*"));
}

}  // namespace

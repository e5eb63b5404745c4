/*
 * Searches one loaded area by vnum and by text and compares the result with expected lines. The
 * fixture loads the area text, find_records turns a query into found_entry values, and found_line
 * renders one entry as text. Two kinds of check build on this: whole lists of lines, whose order
 * matters, and the target and pointers inside an entry, which tell what the line leads to. Some
 * tests change the shared reset and object lists after loading, so they search an altered area.
 */
#include "model/record_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/area_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/memory_console.h"
#include "support/area_file_loading.h"
#include "support/where_used_area.h"

namespace {

// The area is loaded in the constructor, so it is in place before a test body adds or changes
// records. Members are constructed in the order declared, so con exists before area and is
// destroyed after it.
class record_search : public ::testing::Test {
protected:
    record_search() { load_area_text(area, where_used_area); }

    static std::vector<std::string> lines_found(const std::string& query) {
        std::vector<std::string> lines;
        for (const found_entry& entry : find_records(query)) lines.push_back(found_line(entry));
        return lines;
    }

    memory_console con;
    area_class area;
};

TEST_F(record_search, a_vnum_finds_the_object_and_each_of_its_uses_once) {
    // The record's own line comes first, then its resets, then exits that use it as a key, then
    // containers that do.
    EXPECT_EQ(lines_found("1205"),
              (std::vector<std::string>{
                  "#1205 Object: an iron key",
                  "#1205 Object: an iron key - worn by reset E on #1210 a stern guard",
                  "#1205 Object: an iron key - sold by reset G in the shop of #1211 the smith",
                  "#1205 Object: an iron key - loaded by reset O in #1201 The Forge",
                  "#1205 Object: an iron key - put by reset P in #1206 a wooden chest",
                  "#1205 Object: an iron key - key of the exit north of #1201 The Forge",
                  "#1205 Object: an iron key - key of the container #1206 a wooden chest",
              }));
}

TEST_F(record_search, a_vnum_finds_what_refers_to_a_room_a_mobile_and_a_container) {
    const struct {
        const char* query;
        std::vector<std::string> lines;
    } cases[] = {
        {"1201",
         {"#1201 Room: The Forge", "#1201 Room: The Forge - reset M loads #1210 a stern guard here",
          "#1201 Room: The Forge - reset O loads #1205 an iron key here",
          "#1201 Room: The Forge - reset D sets the door north locked",
          "#1201 Room: The Forge - the exit south of #1202 The Yard leads here"}},
        {"1202",
         {"#1202 Room: The Yard", "#1202 Room: The Yard - room special rspec_echo",
          "#1202 Room: The Yard - trigger trig_gate on the exit south",
          "#1202 Room: The Yard - reset M loads #1211 the smith here",
          "#1202 Room: The Yard - reset O loads #1206 a wooden chest here",
          "#1202 Room: The Yard - the exit north of #1201 The Forge leads here"}},
        {"1211",
         {"#1211 Mobile: the smith", "#1211 Mobile: the smith - has a shop",
          "#1211 Mobile: the smith - special function spec_fido",
          "#1211 Mobile: the smith - loaded by reset M in #1202 The Yard"}},
        {"1206",
         {"#1206 Object: a wooden chest",
          "#1206 Object: a wooden chest - loaded by reset O in #1202 The Yard",
          "#1206 Object: a wooden chest - filled by reset P with #1205 an iron key"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(lines_found(c.query), c.lines);
    }
}

TEST_F(record_search, a_reference_to_a_record_outside_the_area_is_found_by_its_number) {
    // The reset that loaded the chest 1206 keeps its room 1202 and now names object 3005, for
    // which no record exists. The second reset adds another room, so the two lines differ and both
    // stay. There is no line for the object itself, only for its uses.
    for (reset_class* reset = obj_reset_list; reset; reset = reset->next)
        if (reset->argument1 == 1206) reset->argument1 = 3005;
    reset_class* another = new reset_class('O');
    another->argument1 = 3005;
    another->argument3 = 1201;
    EXPECT_EQ(lines_found("3005"),
              (std::vector<std::string>{
                  "#3005 Object: (Unknown) - loaded by reset O in #1202 The Yard",
                  "#3005 Object: (Unknown) - loaded by reset O in #1201 The Forge",
              }));
}

TEST_F(record_search, a_record_without_a_name_is_no_unknown_record) {
    // This record exists but has no short description, so its name is printed as empty text.
    // "(Unknown)" is kept for numbers without a record, as with 3005 above.
    new obj_class(int16_t{1207});
    EXPECT_EQ(lines_found("1207"), (std::vector<std::string>{"#1207 Object: "}));
}

TEST_F(record_search, one_line_per_record_and_reason_and_each_leads_to_its_source) {
    // Same type, object and room as the O reset already loaded, so its line would read exactly the
    // same. The count therefore stays at seven: the object, four resets, one exit and one
    // container.
    reset_class* twin = new reset_class('O');
    twin->argument1 = 1205;
    twin->argument3 = 1201;
    const std::vector<found_entry> found = find_records("1205");
    ASSERT_EQ(found.size(), 7u);
    // The twin of the first O reset adds no line; the line leads to the first one.
    EXPECT_EQ(found[3].target, found_target::reset);
    EXPECT_NE(found[3].reset, twin);
    EXPECT_EQ(found[3].reset->type, 'O');
    const struct {
        size_t line;
        found_target target;
        char reset_type;
    } cases[] = {{0, found_target::object, 0},  {1, found_target::reset, 'E'},
                 {2, found_target::reset, 'G'}, {4, found_target::reset, 'P'},
                 {5, found_target::exit, 0},    {6, found_target::object, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(found[c.line].target, c.target);
        if (c.reset_type) {
            EXPECT_EQ(found[c.line].reset->type, c.reset_type);
        }
    }
    EXPECT_EQ(found[5].room->vnum, 1201);
    // Direction 0 is north, matching "key of the exit north of #1201" in the rendered line.
    EXPECT_EQ(found[5].direction, 0);
    EXPECT_EQ(found[6].object->vnum, 1206);  // the container opens, not the key
}

TEST_F(record_search, text_is_found_in_any_case_and_each_line_names_the_field) {
    // Matches are listed with mobiles before objects and mobiles before rooms, and one record
    // gives a line for each field that matches. A text query lists only the fields, not the uses:
    // "Key" finds object 1205 but none of its resets. Blanks around "  the yard " are ignored
    // while the one inside counts.
    const struct {
        const char* query;
        std::vector<std::string> lines;
    } cases[] = {
        {"ANVIL",
         {"#1211 Mobile: the smith - long description matches",
          "#1201 Room: The Forge - extra-description keywords match",
          "#1201 Room: The Forge - extra-description text matches"}},
        {"Key",
         {"#1210 Mobile: a stern guard - description matches",
          "#1205 Object: an iron key - keywords match",
          "#1205 Object: an iron key - short description matches",
          "#1205 Object: an iron key - long description matches",
          "#1206 Object: a wooden chest - extra-description text matches"}},
        {"  the yard ", {"#1202 Room: The Yard - title matches"}},
        {"walls", {"#1201 Room: The Forge - description matches"}},
        {"guard",
         {"#1210 Mobile: a stern guard - keywords match",
          "#1210 Mobile: a stern guard - short description matches",
          "#1210 Mobile: a stern guard - long description matches"}},
        {"dragon", {}},
        {"12a", {}},  // not a number: searched as text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(lines_found(c.query), c.lines);
    }
}

TEST_F(record_search, a_query_that_names_nothing_finds_nothing) {
    // Blank queries must be caught early, since an empty text is contained in any string. 0 is
    // what an exit without a key or destination holds, so it must not count as a reference. 99999
    // does not fit the int16_t of a vnum, and 1300 would fit but is not used in the area.
    for (const char* query : {"", "   ", "0", "99999", "1300"}) {
        SCOPED_TRACE(query);
        EXPECT_TRUE(find_records(query).empty());
    }
}

}  // namespace

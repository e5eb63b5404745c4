/*
 * Runs area files through the reader and the writer and compares bytes, parse errors and computed
 * area numbers. load_area_text fills the area and the global record lists from a text; save writes
 * them to OUT.ARE in a temporary folder and returns the bytes. The .are fixtures are input, and
 * the .expected ones are what a save must give, which has to load and save unchanged in turn.
 * Other tests make records directly, where the order of construction decides the order of the
 * lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/owned_string.h"
#include "format/read_context.h"
#include "model/area_writer.h"
#include "model/help_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/room_class.h"
#include "platform/memory_console.h"
#include "support/area_file_loading.h"
#include "support/parse_error_catcher.h"
#include "support/temp_folder.h"

namespace {

// The fixture's bytes as stored (one of them has CR LF line ends).
std::string fixture(const std::string& name) {
    // Binary mode keeps a CR LF as two bytes on any platform.
    std::ifstream in(source_path("tests/model/fixtures/" + name), std::ios::binary);
    // Throws, because an empty string would pass for a fixture and make the later comparison
    // misleading.
    if (!in) throw std::runtime_error("missing fixture " + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class area_file : public ::testing::Test {
protected:
    // The quiet writer returns null on success and a message otherwise, so a failed write is
    // reported here as well as by the comparison of bytes. OUT.ARE is overwritten at each call.
    std::string save() {
        EXPECT_EQ(nullptr, write_area_file_quietly(area, "OUT.ARE"));
        return folder.read_file("OUT.ARE");
    }

    memory_console con;
    temp_folder folder;
    area_class area;  // declared last, so its lists are cleared first
};

// line_feeds: a room title and a mobile's and an object's short descriptions of two lines,
// named in the comments of resets, a shop, a special, a room special and a trigger.
const char* const fixture_names[] = {"structure", "mobiles", "rooms", "resets", "line_feeds"};

TEST_F(area_file, loads_and_saves_each_fixture_as_its_golden_file_and_saves_again_identically) {
    for (const char* name : fixture_names) {
        SCOPED_TRACE(name);
        const std::string expected = fixture(std::string(name) + ".expected");
        // The same area serves for the whole loop, so a record left over from the fixture before
        // would appear in this one's output.
        load_area_text(area, fixture(std::string(name) + ".are"));
        EXPECT_EQ(save(), expected);
        // The second save shows that writing changes nothing in the records.
        EXPECT_EQ(save(), expected);
    }
}

TEST_F(area_file, a_saved_file_loads_and_saves_unchanged) {
    for (const char* name : fixture_names) {
        SCOPED_TRACE(name);
        const std::string expected = fixture(std::string(name) + ".expected");
        load_area_text(area, expected);
        EXPECT_EQ(save(), expected);
    }
}

TEST_F(area_file, area_number_is_the_most_frequent_hundred_of_the_fixture) {
    const struct {
        const char* name;
        int16_t area_number;
    } cases[] = {{"structure", -2}, {"mobiles", 30}, {"rooms", 12}, {"resets", 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load_area_text(area, fixture(std::string(c.name) + ".are"));
        EXPECT_EQ(area.area_number, c.area_number);
    }
}

TEST_F(area_file, exits_made_in_the_editor_without_destination_or_description_are_not_written) {
    load_area_text(area, fixture("rooms.are"));
    // exits[1] is the exit written as D1. The reference stays good for the later change because
    // the room is not reloaded in between.
    room_exit& east = find_room(1203)->exits[1];
    east.key = 7;
    east.door_type = 1;
    replace_string(east.door_keywords, "trapdoor");
    replace_string(east.door_name, "hatch");
    // A key, a door type, keywords and a name are not enough for the exit to be written; the
    // output is as if they had not been set.
    EXPECT_EQ(save(), fixture("rooms.expected"));

    replace_string(east.direction_description, "");
    EXPECT_NE(save().find("#1203\n~\n\n~\n12 0 0\nD1\n\n~\ntrapdoor~\n1 7 0\nO\nhatch~\nS\n"),
              std::string::npos);
}

TEST_F(area_file, malformed_files_end_with_the_message_and_line_of_the_reader_that_found_them) {
    const struct {
        const char* text;
        const char* message;
        int line;
    } cases[] = {
        {"", "'#' Expected(Looking for Block)", 1},
        {"\n\n#MOBILES\n#0\n", "'#' Expected(Looking for Block)", 5},
        {"#AREA W N~\nAREA\n", "'#' Expected(Looking for Block)", 2},
        {"#AREA W N", "'#' Expected(Looking for Block)", 1},
        {"#AREA {1 50} W N~\nF 1\n#mobiles\n", "Unknown Block Type", 3},
        {"#AREAS\n", "Unknown Block Type", 1},
        {"#$x\n", "Unknown Block Type", 1},
        {"#\n", "Unknown Block Type", 2},
        {"#AREA {1 50} W N~ F\n\n#$\n", "Integer Expected", 3},
        {"#AREA {1 50} W N~ F -x\n", "Integer Expected", 1},
        {"#MOBILES\nx\n", "'#' Expected(Looking for Mob Vnum", 2},
        {"#OBJECTS\n5\n", "'#' Expected(Looking for Object Vnum", 2},
        {"#ROOMS\n\n 12\n", "'#' Expected(Looking for Room Vnum", 3},
        {"#MOBILES\n#1\nn~\ns~\nl~\nd~\n0 0 0 X\n", "'S' Expected in Mob", 7},
        {"#OBJECTS\n#5\na~\nb~\nc~\nd~\n1 0 0\n0 0 0 0\n1 1 0\nQ\n",
         "Unknown Obj Letter(Looking for 'E', 'A', 'T', 'M', or 'F')", 10},
        {"#ROOMS\n#1\nT~\nD~\n0 0 0\nD6\n", "Door Number Out of Range", 6},
        {"#ROOMS\n#1\nT~\nD~\n0 0 0\nX\n", "Unknown Room Letter(Looking for 'D', 'O' or 'E')", 6},
        {"#RESETS\n* c\nQ 0 1 2\n", "Unknown Reset Type", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        expect_parse_error([&] { load_area_text(area, c.text); }, c.message, c.line);
    }
}

TEST_F(area_file, a_file_cut_off_anywhere_before_its_end_ends_in_a_parse_error) {
    for (const char* name : fixture_names) {
        const std::string whole = fixture(std::string(name) + ".are");
        const size_t end_mark = whole.find("#$");
        // The last cut ends just before the #$, so that mark is missing from every prefix tried,
        // from the empty one on.
        for (size_t length = 0; length <= end_mark; ++length) {
            SCOPED_TRACE(std::string(name) + " cut after " + std::to_string(length) + " bytes");
            // The area is used again after a failed load, so a load must also cope with the
            // partial records of the one before.
            EXPECT_THROW(load_area_text(area, whole.substr(0, length)), parse_failure);
        }
    }
}

TEST_F(area_file, blocks_may_come_in_any_order_and_nothing_after_the_end_is_read) {
    // The block #RSPECS names a room read earlier, and #AREA comes last. Had the reader gone on
    // after #$, #garbage would have ended in an unknown block type.
    load_area_text(area,
                   "#ROOMS\n#7\nA~\nB~\n0 0 0\nS\n#0\n#RSPECS\nD 7 rspec_a\nS\n"
                   "#AREA {3 4} Wren Late~\n#$ #garbage");
    ASSERT_NE(find_room(7), nullptr);
    EXPECT_STREQ(find_room(7)->rspec, "rspec_a");
    EXPECT_STREQ(area.name, "Late");
    EXPECT_EQ(area.low_level, 3);
    EXPECT_EQ(area.high_level, 4);
}

TEST_F(area_file, a_file_without_an_area_block_keeps_the_header_of_a_cleared_area) {
    // Sets a name and flags first, so that the test fails if the load does not clear the old
    // header.
    replace_string(area.name, "Old");
    area.area_flags = 6;
    load_area_text(area, "#ROOMS\n#0\n#$\n");
    EXPECT_EQ(area.name, nullptr);
    EXPECT_EQ(area.author, nullptr);
    EXPECT_EQ(area.low_level, 1);
    EXPECT_EQ(area.high_level, 50);
    EXPECT_EQ(area.area_flags, 0);
}

// Records made directly, in construction order, so each list's head is its last one.
struct made_record {
    char kind;  // 'M' mobile, 'O' object, 'R' room
    int16_t vnum;
};

// The lists are counted in the order mobiles, objects, rooms. In the last row the ten mobiles use
// up the ten places, so the three objects of the hundred 10 are not counted although they would
// win; the mobiles tie at one each, and 905, made last, is at the head and gives 9.
TEST_F(area_file, area_number_counts_at_most_ten_hundreds_and_a_tie_goes_to_the_first_met) {
    // With truncation -50 and 50 both fall in the hundred 0, which wins by two to one over 150.
    // Rounding down would put -50 in -1, leave a tie of three and let 150 at the head win with 1.
    const struct {
        const char* what;
        std::vector<made_record> records;
        int16_t area_number;
    } cases[] = {
        {"no records", {}, -1},
        {"a hundred seen once in each list", {{'M', 150}, {'O', 250}, {'R', 350}}, 1},
        {"the head of the list is met first", {{'M', 100}, {'M', 200}}, 2},
        {"negative vnums truncate toward zero", {{'R', -50}, {'R', 50}, {'R', 150}}, 0},
        {"negative hundreds", {{'R', -250}, {'R', -299}, {'R', 250}}, -2},
        {"an eleventh hundred is not counted",
         {{'M', 5},
          {'M', 105},
          {'M', 205},
          {'M', 305},
          {'M', 405},
          {'M', 505},
          {'M', 605},
          {'M', 705},
          {'M', 805},
          {'M', 905},
          {'O', 1005},
          {'O', 1006},
          {'O', 1007}},
         9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The records of the row before are still on the global lists and would be counted too.
        area.clear();
        for (const made_record& r : c.records) {
            if (r.kind == 'M') new mob_class(r.vnum);
            if (r.kind == 'O') new obj_class(r.vnum);
            if (r.kind == 'R') new room_class(r.vnum);
        }
        EXPECT_EQ(compute_area_number(current_records), c.area_number);
    }
    // The 21 rooms of 600 to 620 outnumber the 10 mobiles of 501 to 510.
    area.clear();
    for (int16_t v = 501; v <= 510; ++v) new mob_class(v);
    for (int16_t v = 600; v <= 620; ++v) new room_class(v);
    EXPECT_EQ(compute_area_number(current_records), 6);
}

TEST_F(area_file, records_are_saved_in_vnum_order_and_the_lists_keep_theirs) {
    // Made newest first at the head, as the editor makes them; two rooms share vnum 1202.
    area.clear();
    replace_string(area.name, "Order");
    // Neither rising nor falling, so an output in list order or in its reverse would fail the
    // check.
    for (int16_t vnum : {1205, 1201, 1203}) {
        replace_string((new mob_class(vnum))->short_description, "m" + std::to_string(vnum));
        replace_string((new obj_class(vnum))->short_description, "o" + std::to_string(vnum));
    }
    // Linked at the head, these give the list r1200, second, r1209, first. Of the two rooms
    // numbered 1202, second therefore comes before first, and the sorted output has to keep that
    // order.
    const std::pair<int16_t, const char*> rooms[] = {
        {1202, "first"}, {1209, "r1209"}, {1202, "second"}, {1200, "r1200"}};
    for (const auto& [vnum, title] : rooms) {
        room_class* room = new room_class(vnum);
        replace_string(room->title, title);
        replace_string(room->rspec, std::string("rspec_") + title);
    }
    // The shop is attached to the mobile and its keeper set in one expression. The shops are made
    // out of order as well, to see them sorted by keeper.
    for (int16_t keeper : {1203, 1201})
        (find_mobile(keeper)->shop = new shop_record)->keeper = keeper;
    const std::string saved = save();

    // Each row: marks that must all be found, in this order.
    const std::vector<std::vector<std::string>> rows = {
        {"m1201~", "m1203~", "m1205~"},
        {"o1201~", "o1203~", "o1205~"},
        {"r1200~", "second~", "first~", "r1209~"},
        {"#SHOPS\n1201 ", "\n1203 "},
        {"rspec_r1200", "rspec_second", "rspec_first", "rspec_r1209"},
    };
    for (const std::vector<std::string>& marks : rows) {
        SCOPED_TRACE(marks.front());
        std::vector<size_t> found;
        for (const std::string& mark : marks) found.push_back(saved.find(mark));
        // Needed beside the order check: npos is the largest size_t, so a missing last mark would
        // still look sorted.
        EXPECT_EQ(std::count(found.begin(), found.end(), std::string::npos), 0);
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    }
    // The writer sorts for the output alone: the heads and the fourth room are where construction
    // put them.
    EXPECT_EQ(mob_list->vnum, 1203);
    EXPECT_STREQ(room_list->title, "r1200");
    EXPECT_STREQ(room_list->next->next->next->title, "first");

    // Without the twin (the reader gives a repeated vnum's rooms in reverse), what was saved
    // loads and saves as the same bytes.
    delete room_list->next->next->next;
    // The deleted room took itself off room_list, so this save writes three rooms with different
    // vnums.
    const std::string without_twin = save();
    load_area_text(area, without_twin);
    EXPECT_EQ(save(), without_twin);
}

}  // namespace

/*
 * Checks the reading and writing of objects: the fixed part, the letters after it for marks,
 * applies and extra descriptions, and the errors of malformed input. Entries go through
 * read_objects_block into the global obj_list, and write_object turns a record back into text to
 * compare with the input. Some input is dropped or held back on writing, so several tests look at
 * both the fields and the text. The list and line_number are globals and are reset between tests
 * and between looped cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/read_context.h"
#include "format/read_state.h"
#include "model/obj_class.h"
#include "parse_error_catcher.h"
#include "written_text.h"

namespace {

std::string object_entry(const std::string& item_type, const std::string& letters) {
    return "#3001\nsword~\na sword~\nA sword lies here.~\n~\n" + item_type +
           " 0 8193\n0 2 6 3\n12 500 0\n" + letters;
}

class objects_block : public ::testing::Test {
protected:
    void SetUp() override { line_number = 0; }
    void TearDown() override { clear_obj_list(); }

    void read(const std::string& bytes) {
        text_file f_bytes(bytes);
        read_context f(f_bytes);
        read_objects_block(&f, current_records);
    }
    std::string written(const obj_class& obj) {
        return written_text([&](area_output& out) { obj.write_object(out); });
    }
};

// The letters stand in the order in which they are written: marks, then applies, then extra
// descriptions. The weight may be negative, while the cost of 4000000000 fits only an unsigned
// 32-bit number.
TEST_F(objects_block, written_form_reads_back_and_writes_identically) {
    const std::string entry =
        "#3001\n"
        "sword long~\n"
        "a long sword~\n"
        "A long sword lies here.~\n"
        "~\n"
        "5 3000000000 8193\n"
        "0 -2 6 3\n"
        "-12 4000000000 0\n"
        "F\n"
        "T\n"
        "A\n"
        "18 2\n"
        "A\n"
        "1 -1\n"
        "E\n"
        "sword blade~\n"
        "The blade is notched.\n"
        "It is old.\n"
        "~\n"
        "E\n"
        "hilt~\n"
        "Wire is wound round it.\n"
        "~\n";
    read(entry + "#0\n");
    ASSERT_NE(obj_list, nullptr);
    const obj_class& obj = *obj_list;
    EXPECT_EQ(obj.vnum, 3001);
    EXPECT_STREQ(obj.long_description, "A long sword lies here.");
    EXPECT_EQ(obj.item_type, 5);
    EXPECT_EQ(obj.object_flags, 3000000000u);
    EXPECT_EQ(obj.wear_flags, 8193u);
    EXPECT_EQ(obj.values[1], -2);
    EXPECT_EQ(obj.values[3], 3);
    EXPECT_EQ(obj.weight, -12);
    EXPECT_EQ(obj.cost, 4000000000u);
    EXPECT_EQ(obj.flammable, 1);
    EXPECT_EQ(obj.two_handed, 1);
    EXPECT_EQ(obj.metallic, 0);
    ASSERT_NE(obj.applies, nullptr);
    EXPECT_EQ(obj.applies->location, 18);
    ASSERT_NE(obj.applies->next, nullptr);
    EXPECT_EQ(obj.applies->next->modifier, -1);
    ASSERT_NE(obj.extra_descriptions, nullptr);
    EXPECT_STREQ(obj.extra_descriptions->description, "The blade is notched.\nIt is old.");
    EXPECT_EQ(written(obj), entry);
}

// The text becomes an empty string and the 77 becomes 0, while the weight 5 and the cost 100
// before it are kept.
TEST_F(objects_block, the_fourth_string_and_the_rent_are_dropped) {
    read("#3001 a~ b~ c~ The action text.~ 5 0 1 0 0 0 0 5 100 77 #0");
    EXPECT_EQ(written(*obj_list), "#3001\na~\nb~\nc~\n~\n5 0 1\n0 0 0 0\n5 100 0\n");
}

// T is written for the types 5 and 6, M for 9 and 14, and F for all five types tried. The marks
// are read in another order than they are written in, and U is accepted but never comes back.
TEST_F(objects_block, marks_are_written_only_for_the_item_types_they_belong_to) {
    struct mark_case {
        const char* item_type;
        const char* written_letters;
    } cases[] = {
        {"5", "F\nT\n"}, {"6", "F\nT\n"}, {"9", "F\nM\n"}, {"14", "F\nM\n"}, {"1", "F\n"},
    };
    for (const mark_case& c : cases) {
        SCOPED_TRACE(c.item_type);
        clear_obj_list();
        read(object_entry(c.item_type, "M T U F\nU\n") + "#0");
        const obj_class& obj = *obj_list;
        // The record keeps both marks whatever the item type; the choice is made only on writing.
        EXPECT_EQ(obj.metallic, 1);
        EXPECT_EQ(obj.two_handed, 1);
        EXPECT_EQ(written(obj), object_entry(c.item_type, c.written_letters));
    }
}

// The T read for type 1 stays in the record unseen, so changing the type to 5 is enough for it to
// be written again.
TEST_F(objects_block, a_change_of_item_type_brings_a_kept_mark_back) {
    read(object_entry("1", "T\n") + "#0");
    obj_class& obj = *obj_list;
    EXPECT_EQ(written(obj), object_entry("1", ""));
    obj.item_type = 5;
    EXPECT_EQ(written(obj), object_entry("5", "T\n"));
}

TEST_F(objects_block, objects_are_linked_newest_first_and_keep_their_sub_lists_in_file_order) {
    // Applies and extra descriptions alternate here to show that each kind goes to the end of its
    // own list. The "#" right after the last 3 ends both the number and the object.
    read(object_entry("1", "A 1 1 E a~ x~ A 2 2 E b~ y~ A 3 3") +
         "#3002 a~ b~ c~ ~ 1 0 0 0 0 0 0 0 0 0 #0");
    ASSERT_NE(obj_list, nullptr);
    EXPECT_EQ(obj_list->vnum, 3002);
    // New objects go to the head of the list, so the object read first is the second one.
    const obj_class& first = *obj_list->next;
    std::vector<int> locations;
    for (const apply* a = first.applies; a; a = a->next) locations.push_back(a->location);
    EXPECT_EQ(locations, (std::vector<int>{1, 2, 3}));
    std::vector<std::string> keywords;
    for (const extra_description* e = first.extra_descriptions; e; e = e->next)
        keywords.push_back(e->keywords);
    EXPECT_EQ(keywords, (std::vector<std::string>{"a", "b"}));
}

// The bytes run from 128 to 255. The last of these is -1 as a signed char, a value that must not
// be taken for the end of the file.
TEST_F(objects_block, long_strings_and_high_bytes_survive_whole) {
    std::string long_text;
    for (int i = 0; i < 13000; ++i) long_text.push_back(static_cast<char>(128 + i % 128));
    std::string entry = "#3001\n" + long_text + "~\n\xFF~\n" + long_text + "~\n~\n" +
                        "5 0 1\n0 0 0 0\n5 1000 0\nE\n" + long_text + "~\n" + long_text + "\n~\n";
    read(entry + "#0");
    EXPECT_EQ(written(*obj_list), entry);
}

TEST_F(objects_block, malformed_entries_stop_with_the_message_and_line) {
    const char* const unknown_letter = "Unknown Obj Letter(Looking for 'E', 'A', 'T', 'M', or 'F')";
    struct error_case {
        std::string bytes;
        const char* message;
        int line;
    } cases[] = {
        {"3001\n", "'#' Expected(Looking for Object Vnum", 0},
        {"#3001\na~\nb~\nc~\n~\n5 0 1\n0 0 0 0\n5 -100 0\n", "Flag Value Expected", 7},
        {"#3001\na~\nb~\nc~\n~\n5 0 1\n0 0 x 0\n", "Integer Expected", 6},
        {"#3001\na~\nb~\nc~\n~\nsword 0 1\n", "Integer Expected", 5},
        {object_entry("5", "F\n\nX\n"), unknown_letter, 10},
        {object_entry("5", "f\n"), unknown_letter, 8},
        {object_entry("5", "A\n1\n"), "Integer Expected", 10},
        // The file ends in the letter section.
        {object_entry("5", "F\n"), unknown_letter, 9},
    };
    for (const error_case& c : cases) {
        SCOPED_TRACE(c.bytes);
        clear_obj_list();
        line_number = 0;
        expect_parse_error([&] { read(c.bytes); }, c.message, c.line);
    }
}

// The entry uses marks, an apply, an extra description and a U, so the cuts fall inside each kind
// of item as well as between them. The longest cut lacks only the final 0.
TEST_F(objects_block, a_file_cut_anywhere_ends_in_a_parse_error) {
    const std::string whole = object_entry("5", "F\nT\nA\n1 2\nE\nkey~\ntext\n~\nU\n") + "#0";
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(whole.substr(0, length));
        clear_obj_list();
        EXPECT_THROW(read(whole.substr(0, length)), parse_failure);
    }
}

}  // namespace

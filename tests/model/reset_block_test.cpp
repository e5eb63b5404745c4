/*
 * Reads reset lines into shared lists and checks how they are written back. The reader sorts by
 * type letter: D, R, O and P each have a list of their own, while M, E and G share the mobile list
 * so that equipment and inventory stay behind their mobile. Writing looks up the named mobiles,
 * objects and rooms to build the comment at the end of a line, so the records made in SetUp decide
 * the expected text. A block is written list by list, not in the order of the file.
 */
#include <gtest/gtest.h>

#include "base/owned_string.h"
#include "format/read_context.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "support/area_records_fixture.h"
#include "support/parse_error_catcher.h"

namespace {

// An area with mobile 100 "a guard", objects 200 "a sword" and 201 "a chest", object
// 202 without a short description, and room 300 "Gatehouse". Object 200 and room 300
// also have older twins further down their lists, which comments must not name.
class reset_block : public area_records_test {
protected:
    // Each new record goes to the head of its list, so the twins have to be created first. A
    // lookup of 200 then meets "a sword" before "a rusty sword", and 300 meets "Gatehouse" before
    // "Old gatehouse".
    void SetUp() override {
        (new obj_class(int16_t{200}))->short_description = copy_string("a rusty sword");
        (new room_class(int16_t{300}))->title = copy_string("Old gatehouse");
        (new mob_class(int16_t{100}))->short_description = copy_string("a guard");
        (new obj_class(int16_t{200}))->short_description = copy_string("a sword");
        (new obj_class(int16_t{201}))->short_description = copy_string("a chest");
        new obj_class(int16_t{202});
        (new room_class(int16_t{300}))->title = copy_string("Gatehouse");
    }

    // Every reset written on its own: door, R, object, put, then mobile resets.
    static std::string resets_written() {
        // Takes the lists in the same order as write_all_resets, so that the two outputs can be
        // compared as whole strings.
        return written_text([](area_output& f) {
            for (reset_class* list :
                 {door_reset_list, r_reset_list, obj_reset_list, put_reset_list, mob_reset_list})
                for (const reset_class* reset = list; reset; reset = reset->next)
                    reset->write_reset(f);
        });
    }
};

TEST_F(reset_block, each_type_is_written_with_its_comment) {
    struct line_case {
        const char* name;
        std::string line;
        std::string written;
    };
    const line_case cases[] = {
        {"mobile into a room", "M 0 100 2 300", "M 0 100 2 300  * a guard -> Gatehouse\n"},
        {"object into a room", "O 5 200 1 300  * old comment",
         "O 0 200 1 300  * a sword -> Gatehouse\n"},
        {"object into a container", "P 0 200 3 201", "P 0 200 3 201  * a sword -> a chest\n"},
        {"equipment", "E 0 200 1 16", "E 0 200 1 16  * a sword\n"},
        {"inventory drops a fourth number", "G 0 201 1 99", "G 0 201 1  * a chest\n"},
        {"door", "D 0 300 2 1", "D 0 300 2 1  * Gatehouse\n"},
        {"room rule drops a fourth number", "R 0 300 4 7", "R 0 300 4  * Gatehouse\n"},
        {"records the area lacks", "M 0 101 1 301", "M 0 101 1 301  * ?????? -> ??????\n"},
        {"container the area lacks", "P 0 209 1 208", "P 0 209 1 208  * ?????? -> ??????\n"},
        {"door of a room the area lacks", "D 0 301 0 0", "D 0 301 0 0  * ??????\n"},
        {"record without its text", "O 0 202 1 300", "O 0 202 1 300  *  -> Gatehouse\n"},
        {"sums and signs", "M 0 100|1 -2 +300", "M 0 101 -2 300  * ?????? -> Gatehouse\n"},
    };
    for (const line_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the resets are cleared between cases; the records from SetUp must remain for the
        // comments.
        clear_reset_lists();
        read_text(read_resets_block, c.line + "\nS\n");
        EXPECT_EQ(resets_written(), c.written);
    }
}

TEST_F(reset_block, g_and_r_resets_have_no_third_number) {
    read_text(read_resets_block, "G 0 200 1\nR 0 300 4\nS\n");
    ASSERT_NE(mob_reset_list, nullptr);
    ASSERT_NE(r_reset_list, nullptr);
    // The missing third number is held as -1, not 0, and the written G and R lines leave it out.
    EXPECT_EQ(mob_reset_list->argument3, -1);
    EXPECT_EQ(r_reset_list->argument3, -1);
}

TEST_F(reset_block, saving_groups_the_resets_by_list_keeping_file_order_and_groups) {
    // The O and D lines stand between the two mobiles but go to other lists, so E still follows M
    // 100 and the second G still follows M 101. The G before any mobile remains first in the
    // mobile list. Comments from the file, whether on their own line or at the end of one, are not
    // kept.
    read_text(read_resets_block,
              "* The keep\n"
              "G 0 201 1  * before any mobile\n"
              "M 0 100 1 300\n"
              "* a comment inside the group\n"
              "E 0 200 1 16\n"
              "O 0 200 1 300\n"
              "D 0 300 0 1\n"
              "M 0 101 2 300  * second mobile\n"
              "G 0 201 1\n"
              "P 0 200 1 201\n"
              "R 0 300 2\n"
              "D 0 300 1 2\n"
              "S\n");
    const std::string block = written_text([](area_output& out) {
        write_all_resets(current_records, out, records_of(mob_list), records_of(obj_list),
                         records_of(room_list));
    });
    EXPECT_EQ(block, resets_written());
    EXPECT_EQ(block,
              "D 0 300 0 1  * Gatehouse\n"
              "D 0 300 1 2  * Gatehouse\n"
              "R 0 300 2  * Gatehouse\n"
              "O 0 200 1 300  * a sword -> Gatehouse\n"
              "P 0 200 1 201  * a sword -> a chest\n"
              "G 0 201 1  * a chest\n"
              "M 0 100 1 300  * a guard -> Gatehouse\n"
              "E 0 200 1 16  * a sword\n"
              "M 0 101 2 300  * ?????? -> Gatehouse\n"
              "G 0 201 1  * a chest\n");
}

TEST_F(reset_block, end_letter_alone_leaves_every_list_empty) {
    // The reader takes just the letter S. The newline after it must stay unread for the caller.
    text_file f_bytes("S\n#SHOPS");
    read_context f(f_bytes);
    read_resets_block(&f, current_records);
    for (reset_class* list :
         {mob_reset_list, obj_reset_list, put_reset_list, door_reset_list, r_reset_list})
        EXPECT_EQ(list, nullptr);
    EXPECT_EQ(f.get(), '\n');
}

TEST_F(reset_block, malformed_lines_end_with_the_readers_message) {
    struct error_case {
        const char* name;
        std::string file;
        const char* message;
        int line;
    };
    const error_case cases[] = {
        {"unknown type, after its three numbers", "M 0 100 1 300\nX 0 1\n2\n", "Unknown Reset Type",
         2},
        {"lower-case type", "m 0 100 1 300\n", "Unknown Reset Type", 0},
        {"malformed number", "M 0 100 x 300\n", "Integer Expected", 0},
        {"end of file inside a line", "M 0 100\n", "Integer Expected", 1},
        {"end of file before S", "M 0 100 1 300\n", "Integer Expected", 1},
        {"end of file inside a comment", "* no end", "Integer Expected", 0},
    };
    for (const error_case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_reset_lists();
        // line_number is a shared counter of newlines read, so it must go back to 0 for the
        // expected lines to hold in each case.
        line_number = 0;
        expect_parse_error([&] { read_text(read_resets_block, c.file); }, c.message, c.line);
    }
}

}  // namespace

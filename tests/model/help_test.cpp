/*
 * Checks how a block of help entries is read into help_list, written back, and where its reading
 * stops. A string goes through read_helps_block, and the tests compare the unread rest or the list
 * as its records write themselves. The list and line_number are globals, so they are reset around
 * tests and between looped cases that would otherwise see each other's leftovers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/read_context.h"
#include "format/read_state.h"
#include "model/help_class.h"
#include "parse_error_catcher.h"
#include "written_text.h"

namespace {

class helps_block : public ::testing::Test {
protected:
    void SetUp() override { line_number = 0; }
    void TearDown() override { clear_help_list(); }

    // Reads the block and returns what follows it in the file.
    std::string read(const std::string& bytes) {
        text_file f_bytes(bytes);
        read_context f(f_bytes);
        read_helps_block(&f, current_records);
        std::string rest;
        // Draining the context shows how far the block reader went: just the bytes it left over
        // are returned.
        for (int c = f.get(); c != text_file::end_of_file; c = f.get()) rest.push_back(c);
        return rest;
    }
    // Every entry of help_list from the head, as the saver writes them.
    std::string written_list() {
        return written_text([](area_output& out) {
            for (const help_class* help = help_list; help; help = help->next) help->write_help(out);
        });
    }
};

TEST_F(helps_block, entries_keep_the_order_of_the_file) {
    std::string rest = read(
        "0 MAP AREA~\nThis is the map.\n  It is old.\n~\n"
        "5 STATUE~\nThe statue.\n~\n"
        "-3 DEEP~\nDown here.\n~\n"
        "0 $~\n#MOBILES");
    EXPECT_EQ(rest, "\n#MOBILES");
    EXPECT_EQ(written_list(),
              "0 MAP AREA~\nThis is the map.\n  It is old.\n~\n"
              "5 STATUE~\nThe statue.\n~\n"
              "-3 DEEP~\nDown here.\n~\n");
}

// In the first case the level is the sum 5 + 10 = 15, and blanks around the name and the text go
// while inner ones stay.
TEST_F(helps_block, levels_and_texts_are_read_as_the_reading_rules_give_them) {
    struct help_case {
        const char* entry;
        const char* written;
    } cases[] = {
        {"+5|10   LORE ~  \n\n  Inner  blanks stay.  \n\n~", "15 LORE~\nInner  blanks stay.\n~\n"},
        {"-1 EMPTY~\n~", "-1 EMPTY~\n\n~\n"},
        {"2 ~ ~", "2 ~\n\n~\n"},
    };
    for (const help_case& c : cases) {
        SCOPED_TRACE(c.entry);
        clear_help_list();
        read(std::string(c.entry) + "\n0 $~\n");
        ASSERT_NE(help_list, nullptr);
        // An empty text is still a string of its own, not a null pointer.
        EXPECT_NE(help_list->text, nullptr);
        EXPECT_EQ(written_list(), c.written);
    }
}

// The name alone marks the end: the level 7 is read and makes no difference, and no record stays
// in the list.
TEST_F(helps_block, the_dollar_entry_ends_the_block_whatever_its_level) {
    std::string rest = read("7 $~ 1 NOT READ~ text~");
    EXPECT_EQ(help_list, nullptr);
    EXPECT_EQ(rest, " 1 NOT READ~ text~");
}

TEST_F(helps_block, long_texts_and_high_bytes_survive_whole) {
    std::string long_text;
    for (int i = 0; i < 20000; ++i)
        long_text.push_back(static_cast<char>(i % 64 ? 128 + i % 128 : '\n'));
    // The loop puts a line break at every 64th byte, the first included. Blanks at the ends of a
    // text are dropped on reading, so the text must start and end with a letter to come back
    // unchanged.
    long_text.back() = 'x';
    long_text[0] = 'a';
    std::string entry = "1 \xC4\xFF~\n" + long_text + "\n~\n";
    read(entry + "0 $~\n");
    EXPECT_EQ(written_list(), entry);
}

TEST_F(helps_block, an_entry_without_a_level_stops_with_the_line) {
    struct error_case {
        const char* bytes;
        int line;
    } cases[] = {
        {"MAP~\ntext~\n0 $~\n", 0},
        {"0 MAP~\ntext\n~\n\nSTATUE~\n", 4},
        // The file ends before the "$" entry.
        {"0 MAP~\ntext\n~\n", 3},
        {"0 MAP~\ntext", 1},
    };
    for (const error_case& c : cases) {
        SCOPED_TRACE(c.bytes);
        clear_help_list();
        line_number = 0;
        expect_parse_error([&] { read(c.bytes); }, "Integer Expected", c.line);
    }
}

TEST_F(helps_block, destruction_unlinks_from_any_place) {
    // The constructor links each entry at the tail of the list, and TearDown clears what is left,
    // so only the entry to delete needs a pointer.
    new help_class(1);
    help_class* middle = new help_class(2);
    new help_class(3);
    delete middle;
    std::vector<int> levels;
    for (const help_class* help = help_list; help; help = help->next) levels.push_back(help->level);
    EXPECT_EQ(levels, (std::vector<int>{1, 3}));
}

}  // namespace

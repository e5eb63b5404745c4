/*
 * Checks the area header line in both directions: the reader turns what follows "#AREA" into
 * levels, author, name and flags, and the writer turns those fields back into a line. Two case
 * tables cover one direction apiece, comparing fields or exact text. The last two tests feed the
 * writer's output through text_file and read_context to the reader, so both sides have to agree on
 * the format. The read table also checks which character is left for the caller once the header is
 * done.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/owned_string.h"
#include "format/read_context.h"
#include "format/read_primitives.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "platform/text_file.h"
#include "support/written_text.h"

namespace {

// The header as the fields of the area hold it.
struct header_fields {
    int16_t low_level;
    int16_t high_level;
    const char* author;
    const char* name;
    int16_t area_flags;
};

void expect_header(const area_class& area, const header_fields& expected) {
    EXPECT_EQ(area.low_level, expected.low_level);
    EXPECT_EQ(area.high_level, expected.high_level);
    // The area's strings may be null, and EXPECT_STREQ treats null and "" as different, so both go
    // through text_or_empty. In the last read case, where only a tilde follows, an expected ""
    // matches either.
    EXPECT_STREQ(text_or_empty(area.author), expected.author);
    EXPECT_STREQ(text_or_empty(area.name), expected.name);
    EXPECT_EQ(area.area_flags, expected.area_flags);
}

TEST(read_area_header, takes_levels_author_name_and_flags_from_the_rest_of_the_line) {
    const std::string long_author(120, 'w');
    // The author is the first word after the braces, and the name runs to the tilde with its inner
    // blanks and line breaks kept. An opening brace without a number gives level_all, and a single
    // number sets just the low level. Levels are cut to 16 bits: 70000 - 65536 = 4464. Flags may
    // be joined with a bar, so 1|8 gives 9. In "{ 5 9 x}" the x is no closing brace, so "x}"
    // becomes the author.
    const struct {
        const char* text;  // what follows "#AREA"
        header_fields expected;
        // Blanks and line breaks after the header are consumed, so '#' comes next; where the text
        // ends instead, read_char gives 255.
        int next_char;  // what the block loop reads next
    } cases[] = {
        {" { 1 50} Wren     The Old Keep~  F 0\n#", {1, 50, "Wren", "The Old Keep", 0}, '#'},
        {" { ALL } Wren Keep~\n#", {level_all, 9, "Wren", "Keep", 3}, '#'},
        {" {ALL Wren Keep~", {level_all, 9, "ALL", "Wren Keep", 3}, 255},
        {" {   } Wren Keep~", {level_all, 9, "Wren", "Keep", 3}, 255},
        {" Wren The Old Keep~", {7, 9, "Wren", "The Old Keep", 3}, 255},
        {" {12} Wren Keep~", {12, 9, "Wren", "Keep", 3}, 255},
        {"{10 20}Wren Keep~F 1|8\n#", {10, 20, "Wren", "Keep", 9}, '#'},
        {" { 5 9 x} Wren Keep~", {5, 9, "x}", "Wren Keep", 3}, 255},
        {" } Wren Keep~", {7, 9, "Wren", "Keep", 3}, 255},
        {" {70000 5} Wren Keep~", {4464, 5, "Wren", "Keep", 3}, 255},
        {" { 1 50}  Wren  \n  Keep  of\nthe  Old~ F -4",
         {1, 50, "Wren", "Keep  of\nthe  Old", -4},
         255},
        {" ~\n\n#MOBILES", {7, 9, "", "", 3}, '#'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        area_class area;
        // 7, 9 and 3 mark the fields that the text does not set: " Wren The Old Keep~" has neither
        // braces nor an F part, so all three must still be there after the read.
        area.low_level = 7;
        area.high_level = 9;
        area.area_flags = 3;
        text_file file_bytes(c.text);
        read_context file(file_bytes);
        read_area_header(area, &file);
        expect_header(area, c.expected);
        EXPECT_EQ(read_char(&file), c.next_char);
    }
    // An author or name of any length is kept whole.
    area_class area;
    text_file file_bytes(" { 1 50} " + long_author + " " + long_author + "~");
    read_context file(file_bytes);
    read_area_header(area, &file);
    EXPECT_EQ(text_or_empty(area.author), long_author);
    EXPECT_EQ(text_or_empty(area.name), long_author);
}

// Takes the area by non-const reference because write_area_header can change it: with low level 5,
// a high level of 0 becomes 50 in the area as well as in the text.
std::string written_header(area_class& area) {
    return written_text([&](area_output& out) { write_area_header(area, out); });
}

TEST(write_area_header, writes_the_level_range_padded_author_name_and_flags) {
    // The low level is padded on the left and the high level on the right, both to two places,
    // hence "{ 5 9 }". The author is padded to eight places and followed by one blank; a longer
    // one such as "Chronicler" is not cut.
    const struct {
        header_fields fields;
        const char* line;
        // Under ALL the high level is neither written nor changed: 30 and -3 stay in the area.
        int16_t high_level_after;
    } cases[] = {
        {{1, 50, "Wren", "The Old Keep", 0}, "{ 1 50} Wren     The Old Keep~  F 0\n", 50},
        {{10, 20, "Wren", "Keep", 5}, "{10 20} Wren     Keep~  F 5\n", 20},
        {{5, 9, "Wren", "Keep", 0}, "{ 5 9 } Wren     Keep~  F 0\n", 9},
        {{5, 0, "Wren", "Keep", 0}, "{ 5 50} Wren     Keep~  F 0\n", 50},
        {{0, 30, "Wren", "Keep", 0}, "{ ALL } Wren     Keep~  F 0\n", 30},
        {{level_all, -3, "Wren", "Keep", 0}, "{ ALL } Wren     Keep~  F 0\n", -3},
        {{1, 50, "Chronicler", "Keep", -2}, "{ 1 50} Chronicler Keep~  F -2\n", 50},
        {{1, 50, "Old Wren", "Keep~s", 0}, "{ 1 50} Old Wren Keep~s~  F 0\n", 50},
        {{1, 50, nullptr, nullptr, 0}, "{ 1 50}          ~  F 0\n", 50},
        // Eight blanks would make the name's first word the author when read back.
        {{1, 50, nullptr, "Dark Forest", 0}, "{ 1 50} Anon     Dark Forest~  F 0\n", 50},
        {{1, 50, "", "Keep", 0}, "{ 1 50} Anon     Keep~  F 0\n", 50},
        {{1, 50, "", "", 0}, "{ 1 50}          ~  F 0\n", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        area_class area;
        area.low_level = c.fields.low_level;
        area.high_level = c.fields.high_level;
        replace_string(area.author, c.fields.author);
        replace_string(area.name, c.fields.name);
        area.area_flags = c.fields.area_flags;
        EXPECT_EQ(written_header(area), c.line);
        EXPECT_EQ(area.high_level, c.high_level_after);
    }
}

TEST(write_area_header, a_low_level_below_one_reads_back_as_all) {
    area_class area;
    area.low_level = 0;
    replace_string(area.author, "Wren");
    replace_string(area.name, "Keep");
    // The reader starts just after "#AREA", so the added blank stands for the one between that
    // word and the brace.
    text_file file_bytes(" " + written_header(area));
    read_context file(file_bytes);
    area_class reread;
    read_area_header(reread, &file);
    EXPECT_EQ(reread.low_level, level_all);
    EXPECT_STREQ(reread.author, "Wren");
    EXPECT_STREQ(reread.name, "Keep");
}

TEST(write_area_header, the_author_and_the_whole_name_survive_a_round_trip) {
    const struct {
        const char* author;
        const char* name;
        // A missing author comes back as "Anon" and not as it was, so the expected author needs a
        // column of its own.
        const char* author_read;
    } cases[] = {
        {nullptr, "Dark Forest", "Anon"},
        {"", "Dark Forest", "Anon"},
        {"Wren", "The Old Keep", "Wren"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        area_class area;
        replace_string(area.author, c.author);
        replace_string(area.name, c.name);
        text_file file_bytes(" " + written_header(area));
        read_context file(file_bytes);
        area_class reread;
        read_area_header(reread, &file);
        EXPECT_STREQ(reread.author, c.author_read);
        EXPECT_STREQ(reread.name, c.name);
    }
}

}  // namespace

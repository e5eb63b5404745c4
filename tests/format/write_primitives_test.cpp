/*
 * Checks that strings survive the trip from file bytes to memory and back, and that null texts and
 * comments with line breaks are written in a fixed form. The round trip sets reader and writer
 * against each other: the field read from the case's bytes is written out, and that output is read
 * again into a second field. Both fields are owned strings that start as null and are freed at the
 * end of each case.
 */
#include "format/write_primitives.h"

#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "format/read_context.h"
#include "format/read_primitives.h"
#include "support/written_text.h"

namespace {

using namespace std::string_literals;

// A string read from a file and written back reads as the same bytes again.
TEST(write_primitives, a_string_read_is_written_back_whole) {
    // The s suffix keeps the full length of a literal; a plain one would end at its first byte 0.
    const struct {
        const char* what;
        std::string in_file;  // the string as the file holds it, "~" included
        std::string read;
        std::string written;
    } cases[] = {
        {"a byte 0 inside", "ab\0cd~"s, "ab\0cd"s, "ab\0cd~\n"s},
        {"a byte 0 before trailing blanks", "x\t\0 \n~"s, "x\t\0"s, "x\t\0~\n"s},
        // Reading drops the carriage returns before a line feed.
        {"carriage returns before a line feed", "a\r\r\nb~", "a\nb", "a\nb~\n"},
        {"a lone carriage return", "a\rb~", "a\rb", "a\rb~\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char* field = nullptr;
        text_file file_bytes(c.in_file);
        read_context file(file_bytes);
        read_string_into(field, &file);
        // Compared through owned_bytes, since a C string comparison would stop at byte 0 and miss
        // a lost tail.
        EXPECT_EQ(std::string(owned_bytes(field)), c.read);
        const std::string written =
            written_text([&](area_output& out) { write_line_string(out, field); });
        EXPECT_EQ(written, c.written);
        char* again = nullptr;
        text_file written_file_bytes(written);
        read_context written_file(written_file_bytes);
        read_string_into(again, &written_file);
        EXPECT_EQ(std::string(owned_bytes(again)), c.read);
        free_string(field);
        free_string(again);
    }
}

TEST(write_primitives, a_null_string_is_written_empty) {
    EXPECT_EQ(written_text([](area_output& out) { write_text_string(out, nullptr); }), "\n~\n");
}

TEST(write_primitives, a_comment_stays_on_one_line) {
    // Each line break byte becomes one blank, so the \r\n before "Echoes" gives two.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"The Hall\nof\r\nEchoes", "The Hall of  Echoes"},
        {nullptr, ""},
        {"ab\0cd", "ab"},  // shown up to a byte 0, as everywhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(written_text([&](area_output& out) { out.comment(c.text); }), c.written);
    }
}

}  // namespace

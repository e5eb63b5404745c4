/*
 * Checks that a failed read comes back as a value carrying message, line and file name, that a
 * read without error gives none, and that nothing is drawn on the screen meanwhile.
 */
#include "format/parse_error.h"

#include <gtest/gtest.h>

#include "format/read_context.h"
#include "format/read_primitives.h"
#include "platform/memory_console.h"
#include "support/parse_error_catcher.h"
#include "support/screen_text.h"

namespace {

TEST(parse_error_value, names_the_message_the_line_and_the_file_and_draws_nothing) {
    memory_console con;
    stdout_write("Checking file: ACTIONS.LST\n");
    const std::string before = screen_dump();
    text_file f("1\n2\nx");
    read_context in(f, "BAD.ARE");
    std::optional<parse_failure> failure = guarded_read([&] {
        // The loop has no end of its own: it reads 1 and 2, and the x stops it by throwing, after
        // two line feeds.
        for (;;) read_integer(&in);
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "Integer Expected");
    EXPECT_EQ(failure->line, 2);
    EXPECT_EQ(failure->file, "BAD.ARE");
    EXPECT_EQ(parse_failure_text(*failure), "Integer Expected\nLine #2\n\n");
    EXPECT_EQ(screen_dump(), before);
}

TEST(parse_error_value, a_read_that_ends_gives_no_failure) {
    text_file f("12");
    read_context in(f);
    EXPECT_FALSE(guarded_read([&] { read_integer(&in); }));
}

// Lines are counted past what 16 bits hold: the failure names the line as it is.
TEST(parse_error_value, a_line_past_32767_is_named_as_it_is) {
    text_file f(std::string(39016, '\n') + "x");
    read_context in(f);
    // Kept in 16 bits with a sign, the count of 39016 would come out as -26520.
    expect_parse_error([&] { read_integer(&in); }, "Integer Expected", 39016);
}

}  // namespace

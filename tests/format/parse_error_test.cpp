#include "format/parse_error.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "format/read_primitives.h"
#include "format/read_state.h"
#include "platform/memory_console.h"
#include "support/parse_error_catcher.h"
#include "support/screen_text.h"

namespace {

// A screen with a line of the list check's report on it, in another colour and with the
// cursor hidden, as a reader might leave it; then the error, returning what the handler got.
parse_failure raise_after_report(int16_t phase, const char* message) {
    parse_error_catcher catcher;
    console_set_colour(4);
    console_show_cursor(false);
    stdout_write("Checking file: ACTIONS.LST\n");
    line_number = 7;
    list_check_phase = phase;
    parse_failure failure{};
    try {
        parse_error(message);
    } catch (const parse_failure& caught) {
        failure = caught;
    }
    list_check_phase = -1;
    return failure;
}

TEST(parse_error_screen, in_normal_operation_the_screen_is_cleared_before_the_message) {
    memory_console con;
    parse_failure failure = raise_after_report(-1, "Mobile Vnum Expected");
    EXPECT_EQ(failure.message, "Mobile Vnum Expected");
    EXPECT_EQ(failure.line, 7);
    EXPECT_EQ(screen_text(1, 1, 21), "Mobile Vnum Expected ") << screen_dump();
    EXPECT_EQ(screen_text(2, 1, 8), "Line #7 ") << screen_dump();
    EXPECT_EQ(find_on_screen("Checking file"), 0) << screen_dump();
    EXPECT_EQ(screen_attrs(1, 1, 20), std::string(20, '7'));
    EXPECT_EQ(console_row(), 4);  // below the blank line that ends the message
    EXPECT_EQ(console_colour(), 7);
    EXPECT_TRUE(console_cursor_visible());
}

TEST(parse_error_screen, during_the_list_check_the_report_stays_above_the_message) {
    for (int16_t phase : {0, 1, 2, 3}) {
        SCOPED_TRACE(phase);
        memory_console con;
        raise_after_report(phase, "Flag Value Expected");
        EXPECT_EQ(find_on_screen("Checking file: ACTIONS.LST"), 1) << screen_dump();
        EXPECT_EQ(find_on_screen("Flag Value Expected"), 2) << screen_dump();
        EXPECT_EQ(find_on_screen("Line #7"), 3) << screen_dump();
        EXPECT_EQ(console_colour(), 7);
    }
}

// Lines are counted past what 16 bits hold: the message names the line as it is.
TEST(parse_error_screen, a_line_past_32767_is_named_as_it_is) {
    memory_console con;
    line_number = 0;
    text_file f(std::string(39016, '\n') + "x");
    expect_parse_error([&] { read_integer(&f); }, "Integer Expected", 39016);
    EXPECT_EQ(screen_text(2, 1, 12), "Line #39016 ") << screen_dump();
}

[[noreturn]] void throw_number(const char*, int64_t line) { throw line; }

TEST(parse_error_handler, the_catcher_puts_back_the_handler_it_replaced) {
    memory_console con;
    parse_error_handler before = set_parse_error_handler(&throw_number);
    {
        parse_error_catcher catcher;
        EXPECT_THROW(parse_error("x"), parse_failure);
    }
    EXPECT_THROW(parse_error("x"), int64_t);
    EXPECT_EQ(set_parse_error_handler(before), &throw_number);
}

TEST(parse_error_default, ends_the_program_with_status_1_and_the_message_on_stdout) {
    // stdout is sent to stderr, where the check reads what the program printed.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            memory_console con;
            line_number = 12;
            set_parse_error_handler(nullptr);
            parse_error("Object Vnum Expected");
        },
        ::testing::ExitedWithCode(1), "Object Vnum Expected\nLine #12\n\n");
}

}  // namespace

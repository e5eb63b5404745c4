#include "format/parse_error.h"

#include <cstdio>
#include <cstdlib>

#include "format/read_state.h"
#include "platform/console.h"

void exit_with_parse_message(const char* message, int64_t line) {
    std::printf("%s\nLine #%lld\n\n", message, static_cast<long long>(line));
    std::fflush(stdout);
    std::exit(1);
}

namespace {

parse_error_handler current_handler = &exit_with_parse_message;

}  // namespace

parse_error_handler set_parse_error_handler(parse_error_handler handler) {
    parse_error_handler previous = current_handler;
    current_handler = handler ? handler : &exit_with_parse_message;
    return previous;
}

void parse_error(const char* message) {
    console_set_colour(7);
    console_show_cursor(true);
    // During the start-up check its report stays on the screen above the message.
    if (list_check_phase == -1) {
        console_clear();
    }
    stdout_printf("%s\nLine #%lld\n\n", message, static_cast<long long>(line_number));
    current_handler(message, line_number);
    std::abort();  // a handler must not return: the caller cannot go on reading
}

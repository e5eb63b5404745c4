#include "shell/terminal_parse_error.h"

#include "format/parse_error.h"
#include "platform/terminal_console.h"

namespace {

[[noreturn]] void restore_terminal_and_exit(const char* message, int64_t line) {
    terminal_restore();
    exit_with_parse_message(message, line);
}

}  // namespace

void install_terminal_parse_error_handler() { set_parse_error_handler(&restore_terminal_and_exit); }

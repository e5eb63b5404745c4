// The fatal error of a malformed area or list file.
#pragma once

#include <cstdint>

// Receives the message and the line number once they are on the screen. The default one
// is exit_with_parse_message; the program installs one that first puts the terminal back,
// tests and the fuzzer install one that throws.
using parse_error_handler = void (*)(const char* message, int64_t line);

// Repeats the message on the process's own standard output and ends the program with exit
// status 1.
[[noreturn]] void exit_with_parse_message(const char* message, int64_t line);

// Installs a handler (null restores the default one) and returns the one it replaces.
parse_error_handler set_parse_error_handler(parse_error_handler handler);

// Shows "message\nLine #n\n\n" on the console's standard output (clearing the screen
// first unless the start-up check of the list files is running) and hands over to the
// handler; never returns.
[[noreturn]] void parse_error(const char* message);

/*
 * Prints the same failure text twice with terminal_restore in between: first through the console
 * backend, then through stdio once the terminal has been put back.
 */
#include "shell/terminal_parse_error.h"

#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/terminal_console.h"

void show_parse_failure_below_report(const parse_failure& failure) {
    console_set_colour(7);
    console_show_cursor(true);
    stdout_write(parse_failure_text(failure).c_str());
}

void end_with_parse_error(const parse_failure& failure) {
    show_parse_failure_below_report(failure);
    terminal_restore();
    std::fputs(parse_failure_text(failure).c_str(), stdout);
    std::fflush(stdout);
    std::exit(1);
}

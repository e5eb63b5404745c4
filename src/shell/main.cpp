#include <cstdio>

#include "check/check_command.h"
#include "platform/terminal_console.h"
#include "shell/program.h"
#include "shell/terminal_parse_error.h"

int main(int argc, char** argv) {
    // The checker runs without a terminal, so it is started before one is set up.
    if (is_check_command(argc, argv))
        return run_check_command({argv + 2, argv + argc}, stdout, stderr);
    terminal_console terminal;
    install_terminal_parse_error_handler();
    return run_program();
}

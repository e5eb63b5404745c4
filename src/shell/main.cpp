#include "platform/terminal_console.h"
#include "shell/program.h"
#include "shell/terminal_parse_error.h"

int main() {
    terminal_console terminal;
    install_terminal_parse_error_handler();
    return run_program();
}

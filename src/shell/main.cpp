#include "platform/terminal_console.h"
#include "shell/program.h"

int main() {
    terminal_console terminal;
    return run_program();
}

#include "platform/terminal_console.h"
#include "shell/memory_guard.h"
#include "shell/program.h"

int main() {
    terminal_console terminal;
    return run_with_memory_guard(run_program);
}

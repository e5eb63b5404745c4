#include <cstdio>

#include "check/check_command.h"
#include "map/map_command.h"
#include "platform/terminal_console.h"
#include "shell/command_line.h"
#include "shell/memory_guard.h"
#include "shell/program.h"
#include "shell/recovery.h"

int main(int argc, char** argv) {
    // The checker runs without a terminal, so it is started before one is set up.
    if (is_check_command(argc, argv))
        return run_check_command({argv + 2, argv + argc}, stdout, stderr);
    if (is_map_command(argc, argv)) return run_map_command({argv + 2, argv + argc}, stdout, stderr);
    int ended = prepare_run(read_command_line(argc, argv));
    if (ended >= 0) return ended;
    terminal_console terminal;
    if (!terminal.usable()) return 2;  // no usable terminal, as for none at all
    terminal_set_stop_handler(&recover_before_stopping);
    terminal_set_quit_handler(&recover_before_quitting);
    // Out of memory, the area goes to its recovery file as on a stop signal.
    return run_with_memory_guard(run_program, [] { recover_before_stopping(0); });
}

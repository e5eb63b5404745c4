#include "shell/memory_guard.h"

#include <cstdio>
#include <new>

#include "platform/terminal_console.h"

const char out_of_memory_message[] = "Out of Memory: the file is too large to hold.\n";

int run_with_memory_guard(int (*program)()) {
    try {
        return program();
    } catch (const std::bad_alloc&) {
        terminal_restore();
        std::fputs(out_of_memory_message, stdout);
        std::fflush(stdout);
        return 1;
    }
}

#include "shell/memory_guard.h"

#include <cstdio>
#include <new>

#include "platform/terminal_console.h"

const char out_of_memory_message[] = "Out of Memory: the file is too large to hold.\n";

namespace {

void (*work_keeper)() = nullptr;

// Called by a failing operator new before it throws: the stack still holds the area, the
// editors and the marks of unsaved changes, which unwinding would take away. Runs once; an
// allocation failing inside it just throws.
void keep_work_then_fail() {
    std::set_new_handler(nullptr);
    if (work_keeper) work_keeper();
    throw std::bad_alloc();
}

}  // namespace

int run_with_memory_guard(int (*program)(), void (*keep_work)()) {
    work_keeper = keep_work;
    std::new_handler previous = std::set_new_handler(keep_work ? &keep_work_then_fail : nullptr);
    try {
        int status = program();
        std::set_new_handler(previous);
        return status;
    } catch (const std::bad_alloc&) {
        std::set_new_handler(previous);
        terminal_restore();
        std::fputs(out_of_memory_message, stdout);
        std::fflush(stdout);
        return 1;
    }
}

// Running out of memory (a file too large to hold) ends the run with a message instead of
// an abort, and never before the builder's work is kept.
#pragma once

// What stays in the shell when memory runs out.
extern const char out_of_memory_message[];

// Runs the program and returns its status. When memory runs out, keep_work (if given) runs
// first, at the failed allocation, while everything the program holds is still there (it
// writes the recovery file); then the terminal is put back, so that the message printed on
// the standard output stays in the shell, and the status is 1.
int run_with_memory_guard(int (*program)(), void (*keep_work)() = nullptr);

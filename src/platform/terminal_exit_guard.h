// Puts the terminal back when the program is ended by a signal or a crash: the handlers
// write the prepared reset sequences with write(2) and put the saved tty modes back
// (both async-signal-safe), then let the signal take its default course.
#pragma once

#include <termios.h>

#include <string>

// Installs the handlers for SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGABRT, SIGBUS and SIGFPE.
// reset_sequences is written to standard output on a signal; original_modes are the tty
// modes of standard input from before the program changed them.
void exit_guard_install(const std::string& reset_sequences, const termios& original_modes);

// Ends the guard with an orderly restore: runs restore() unless the guard is not
// installed or a signal has already put the terminal back, so the terminal is restored
// exactly once. The guarded signals wait while it runs; then the handlers that were
// there before are put back.
void exit_guard_release(void (*restore)());

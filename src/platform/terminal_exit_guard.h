// Puts the terminal back when the program is ended by a signal or a crash: the handlers
// write the prepared reset sequences with write(2) and put the saved tty modes back
// (both async-signal-safe), then let the signal take its default course.
#pragma once

#include <termios.h>

#include <string>

// Installs the handlers for SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGABRT, SIGBUS and SIGFPE,
// before the terminal is changed (so no library puts its own there). original_modes are
// the tty modes of standard input from before the program changed them.
void exit_guard_install(const termios& original_modes);

// What the handlers write to standard output to undo the terminal's changes, known once
// the terminal's description has been read.
void exit_guard_set_reset_sequences(const std::string& reset_sequences);

// Ends the guard with an orderly restore: runs restore() unless the guard is not
// installed or a signal has already put the terminal back, so the terminal is restored
// exactly once. The guarded signals wait while it runs; then the handlers that were
// there before are put back.
void exit_guard_release(void (*restore)());

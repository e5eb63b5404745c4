// Puts the terminal back when the program is ended by a signal or a crash: the handlers
// remove the files still being written (unfinished_file), write the prepared reset
// sequences with write(2) and put the saved tty modes back (all async-signal-safe), then
// let the signal take its default course.
#pragma once

#include <termios.h>

#include <string>

// Installs a handler for every signal whose default action ends the process (SIGKILL and
// SIGSTOP cannot be caught), before the terminal is changed, so that no library puts its
// own there. SIGXFSZ is ignored instead: a write past the file-size limit then fails with
// EFBIG, which the save reports, instead of killing the program. original_modes are the tty
// modes of standard input from before the program changed them.
void exit_guard_install(const termios& original_modes);

// What the handlers write to standard output to undo the terminal's changes, known once
// the terminal's description has been read.
void exit_guard_set_reset_sequences(const std::string& reset_sequences);

// What a handler does before the signal's default action, async-signal-safe: removes the
// unfinished files and, unless that happened already, puts the terminal back. A handler
// that defers its signal to the program's loop (e.g. to write a recovery file first) can
// leave through the orderly exit_guard_release instead.
void exit_guard_leave_from_signal();

// Ends the guard with an orderly restore: runs restore() unless the guard is not
// installed or a signal has already put the terminal back, so the terminal is restored
// exactly once. The guarded signals wait while it runs; then the handlers that were
// there before are put back.
void exit_guard_release(void (*restore)());

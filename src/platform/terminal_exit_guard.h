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

// From now on SIGHUP, SIGTERM and SIGINT (unless ignored by whoever started us) are only
// recorded: the handler notes the first of them and makes the returned descriptor readable,
// so that a wait for keys wakes up. The program then does what it must before it ends (a
// recovery file) in its own flow, and ends with exit_guard_end_by_signal.
int exit_guard_defer_stop_signals();
// The stop signal recorded since then, 0 when none.
int exit_guard_stop_request();
// Ends the process by the signal's default action, so that whoever started it sees the
// signal in its exit status; the unfinished files go first. Meant for after the orderly
// restore.
[[noreturn]] void exit_guard_end_by_signal(int signal_number);

// Ends the guard with an orderly restore: runs restore() unless the guard is not
// installed or a signal has already put the terminal back, so the terminal is restored
// exactly once. The guarded signals wait while it runs; then the handlers that were
// there before are put back.
void exit_guard_release(void (*restore)());

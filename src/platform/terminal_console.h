// The terminal backend: shows the 80 x 25 screen through ncursesw and decodes the
// terminal's keys into the console's key codes. Constructing it takes over the
// terminal; the terminal is put back as it was on destruction, on terminal_restore(),
// and on every signal that ends the program, crashes included.
#pragma once

#include "platform/console.h"

class terminal_console : public console_backend {
public:
    // Attaches itself to the console; when the terminal type is unknown, says so on standard
    // error and takes nothing over (usable() is then false).
    terminal_console();
    bool usable() const;
    ~terminal_console() override;
    terminal_console(const terminal_console&) = delete;
    terminal_console& operator=(const terminal_console&) = delete;

    int read_key() override;
    void present(const screen_cell* cells, int cursor_column, int cursor_row,
                 bool cursor_visible) override;
    void pause(int seconds) override;
    bool key_within(int milliseconds) override;
};

// Lets the program end the run itself for SIGHUP, SIGTERM and SIGINT: the signal is only
// recorded, and the next (or the waiting) key read or pause calls the handler in the
// program's own flow. When the handler returns, the terminal is put back (unless the handler
// did that already, to print something) and the run ends by the signal. A terminal that
// goes away while keys are read counts as SIGHUP.
void terminal_set_stop_handler(void (*handler)(int signal_number));

// Q or Ctrl-C while the terminal is too small for the screen (its notice says so) ends the
// run: the handler runs (it may write and name a recovery file), the terminal is put back,
// and the program exits with the handler's number (0 without a handler).
void terminal_set_quit_handler(int (*handler)());

// Puts the terminal back as it was before the program started; does nothing when no
// terminal backend is active or it was already restored. Safe to call more than once.
void terminal_restore();

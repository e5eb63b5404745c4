// The text console the program draws on: one 80 x 25 screen of cells held in memory,
// a cursor, a current colour, the keyboard, and the console's standard output and
// input streams. A backend (terminal or in-memory) shows the cells and supplies keys.
#pragma once

#include <cstdarg>
#include <string>

constexpr int screen_width = 80;
constexpr int screen_height = 25;

// A cell: a code page 437 character byte and an attribute byte
// (low four bits the character colour, high four bits the background).
struct screen_cell {
    unsigned char ch;
    unsigned char attr;
};

// What the screen is shown on and where keys come from.
class console_backend {
public:
    virtual ~console_backend() = default;
    // Next key: 0-255 for an ordinary key, extended_key(scan code) for an extended key.
    // Always returns a key; a backend that has none left ends the run its own way
    // (the in-memory one fails the test instead of hanging).
    virtual int read_key() = 0;
    // Show the cells and the cursor; called before every key is read and at pauses.
    virtual void present(const screen_cell* cells, int cursor_column, int cursor_row,
                         bool cursor_visible) = 0;
    virtual void pause(int seconds) = 0;
    // Whether a key comes within the time (it is left for read_key). A backend that cannot
    // tell says yes at once, and the key read next waits as always.
    virtual bool key_within(int /*milliseconds*/) { return true; }
};

// Key codes as the forms see them (extended keys come as 0, then the scan code).
enum key_code {
    key_backspace = 8,
    key_ctrl_f = 6,
    key_enter = 13,
    key_escape = 27,
    scan_home = 71,
    scan_up = 72,
    scan_page_up = 73,
    scan_left = 75,
    scan_right = 77,
    scan_end = 79,
    scan_down = 80,
    scan_page_down = 81,
    scan_delete = 83,
    scan_f1 = 59,  // the help key
    // Any other special key: a scan code no form acts on.
    scan_other = 0xFF,
};

// How a backend hands over an extended key: 256 + its scan code.
constexpr int extended_key(int scan_code) { return 256 + scan_code; }

// Installs the backend the console talks to (not owned) and resets the screen
// to blanks in colour 7 with the cursor at (1, 1), normal cursor, colour 7.
void console_attach(console_backend* backend);
console_backend* console_backend_in_use();

// Screen, 1-based columns 1-80 and rows 1-25.
void console_clear();  // every cell a blank in the current colour; cursor to (1, 1)
void console_set_colour(int attr);
int console_colour();
void console_goto(int column, int row);
int console_column();
int console_row();
// Writes one character at the cursor in the current colour and moves the cursor one
// column right (to column 1 of the next row after column 80, staying on row 25 at the
// bottom-right corner). No character is interpreted and the screen never scrolls.
void console_put_char(int ch);
void console_write(const char* text);
// Copy the rectangle left..right x top..bottom (inclusive) out of the screen / back in,
// cells in row order. Parts outside the screen are skipped.
void console_get_rect(int left, int top, int right, int bottom, screen_cell* out);
void console_put_rect(int left, int top, int right, int bottom, const screen_cell* in);
void console_show_cursor(bool normal);  // false hides it
bool console_cursor_visible();
screen_cell console_cell(int column, int row);

// Keyboard: one key without echo. Extended keys arrive as 0, then the scan code.
int console_read_key();
// Whether a key comes within the time, without taking it (true at once when one waits).
bool console_key_within(int milliseconds);

// The console's standard output: teletype writing at the cursor in the current
// colour; "\n" goes to column 1 of the next row, "\r" to column 1, "\b" one column
// left; writing past column 80 wraps, and moving below row 25 scrolls the screen up.
void stdout_put_char(int ch);
void stdout_write(const char* text);
void stdout_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void stdout_vprintf(const char* format, va_list args);

// The console's standard input: reads one line with echo at the cursor (Backspace
// removes the last character), up to Enter, which is echoed as a line feed. At most
// size - 1 characters are kept; what is typed beyond is neither echoed nor kept.
// Returns the length. An extended key with the scan code empty_line_key (0: none), pressed on
// an empty line, ends it at once with -1 and an empty buffer; other extended keys are
// dropped.
int stdin_read_line(char* buffer, int size, int empty_line_key = 0);

// Tests: every byte that goes through the standard output (including the echo of
// typed lines) is also appended to the recorder while one is set (null stops it).
void stdout_set_recorder(std::string* recorder);

// A pause of whole seconds (the backend decides whether time really passes).
void console_pause(int seconds);

// Shows the current screen now (also done before every key read and pause).
void console_present();

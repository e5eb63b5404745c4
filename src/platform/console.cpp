/*
 * Keeps a text screen in memory as cells with a cursor, a colour and key state, and hands it to a
 * backend that shows it and supplies keys. Two kinds of output share that state: the console_
 * functions place characters in cells and never scroll, while the stdout_ functions act as a
 * teletype with line feeds, scrolling and an optional recorder. Output reaches the backend only
 * through console_present, which runs before a fresh key is read. A backend must be attached
 * before keys are read.
 */
#include "platform/console.h"

#include <cstdio>
#include <cstring>

namespace {

struct console_state {
    screen_cell cells[screen_width * screen_height];
    int column = 1;
    int row = 1;
    int colour = 7;
    bool cursor_visible = true;
    int pending_scan = -1;  // scan code still to deliver after an extended key's 0
    console_backend* backend = nullptr;
    std::string* recorder = nullptr;
};

console_state state;

screen_cell& cell_at(int column, int row) {
    // Columns and rows count from 1, so (1, 1) is cells[0] and (1, 2) is cells[screen_width].
    // There is no range check here; callers keep to the screen.
    return state.cells[(row - 1) * screen_width + (column - 1)];
}

bool on_screen(int column, int row) {
    return column >= 1 && column <= screen_width && row >= 1 && row <= screen_height;
}

void scroll_up_one_row() {
    // The source and destination rows overlap, so this has to be memmove, not memcpy.
    std::memmove(state.cells, state.cells + screen_width,
                 sizeof(screen_cell) * screen_width * (screen_height - 1));
    for (int c = 1; c <= screen_width; ++c)
        cell_at(c, screen_height) = {' ', (unsigned char)state.colour};
}

// Moves the teletype cursor to the next line, scrolling at the bottom.
void teletype_line_feed() {
    state.column = 1;
    if (state.row == screen_height)
        scroll_up_one_row();
    else
        ++state.row;
}

// The cell under the cursor gets the character in the current colour; the cursor stays.
void put_cell_at_cursor(int ch) {
    cell_at(state.column, state.row) = {(unsigned char)ch, (unsigned char)state.colour};
}

// Takes back the last echoed character, also across the wrap of a long line onto the
// row above (the teletype's own backspace stops at column 1).
void erase_echoed_char() {
    if (state.recorder) state.recorder->append("\b \b");
    if (state.column > 1) {
        --state.column;
    } else if (state.row > 1) {
        // A character echoed in the last column has already moved the cursor to the next row, so
        // its cell is the last one of the row above.
        state.column = screen_width;
        --state.row;
    } else {
        return;
    }
    put_cell_at_cursor(' ');
}

// The text a printf format makes, whatever its length.
std::string formatted(const char* format, va_list args) {
    va_list copy;
    // Measuring the length uses up a va_list, so it works on a copy and args stays fresh for the
    // second call.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    // The extra character is room for the null that vsnprintf writes; the resize then drops it.
    std::string text(length + 1, '\0');
    std::vsnprintf(&text[0], text.size(), format, args);
    text.resize(length);
    return text;
}

}  // namespace

void console_attach(console_backend* backend) {
    // This also drops the recorder and any pending scan code, so a recorder has to be set after
    // attaching.
    state = console_state{};
    state.backend = backend;
    for (auto& c : state.cells) c = {' ', 7};
}

console_backend* console_backend_in_use() { return state.backend; }

void console_clear() {
    for (auto& c : state.cells) c = {' ', (unsigned char)state.colour};
    state.column = 1;
    state.row = 1;
}

void console_set_colour(int attr) { state.colour = attr & 0xFF; }
int console_colour() { return state.colour; }

void console_goto(int column, int row) {
    if (!on_screen(column, row)) return;
    state.column = column;
    state.row = row;
}

int console_column() { return state.column; }
int console_row() { return state.row; }

void console_put_char(int ch) {
    // Control characters are stored as cells here, not acted on. At the last cell of the screen
    // the cursor stays, and the next character overwrites it.
    put_cell_at_cursor(ch);
    if (state.column < screen_width) {
        ++state.column;
    } else if (state.row < screen_height) {
        state.column = 1;
        ++state.row;
    }
}

void console_write(const char* text) {
    for (; *text; ++text) console_put_char((unsigned char)*text);
}

void console_get_rect(int left, int top, int right, int bottom, screen_cell* out) {
    // The pointer moves on for cells off the screen too, leaving those entries unwritten, so the
    // buffer keeps the shape of the whole rectangle and console_put_rect can walk it in the same
    // way.
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c, ++out)
            if (on_screen(c, r)) *out = cell_at(c, r);
}

void console_put_rect(int left, int top, int right, int bottom, const screen_cell* in) {
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c, ++in)
            if (on_screen(c, r)) cell_at(c, r) = *in;
}

void console_show_cursor(bool normal) { state.cursor_visible = normal; }
bool console_cursor_visible() { return state.cursor_visible; }

screen_cell console_cell(int column, int row) {
    if (!on_screen(column, row)) return {' ', 0};
    return cell_at(column, row);
}

void console_present() {
    if (state.backend)
        state.backend->present(state.cells, state.column, state.row, state.cursor_visible);
}

int console_read_key() {
    if (state.pending_scan >= 0) {
        int scan = state.pending_scan;
        state.pending_scan = -1;
        return scan;
    }
    console_present();
    int key = state.backend->read_key();
    if (key >= extended_key(0)) {
        // A key of extended_key(0) + 72 is returned as 0 now and as 72 by the next call, which
        // does not ask the backend.
        state.pending_scan = key - extended_key(0);
        return 0;
    }
    return key;
}

bool console_key_within(int milliseconds) {
    if (state.pending_scan >= 0 || !state.backend) return true;
    console_present();
    return state.backend->key_within(milliseconds);
}

void stdout_set_recorder(std::string* recorder) { state.recorder = recorder; }

void stdout_put_char(int ch) {
    if (state.recorder) state.recorder->push_back((char)ch);
    switch (ch) {
        case '\n':
            teletype_line_feed();
            return;
        case '\r':
            state.column = 1;
            return;
        case '\b':
            if (state.column > 1) --state.column;
            return;
        default:
            break;
    }
    put_cell_at_cursor(ch);
    // Unlike console_put_char, filling the last cell of the bottom row scrolls the screen.
    if (state.column < screen_width)
        ++state.column;
    else
        teletype_line_feed();
}

void stdout_write(const char* text) {
    for (; *text; ++text) stdout_put_char((unsigned char)*text);
}

void stdout_vprintf(const char* format, va_list args) {
    stdout_write(formatted(format, args).c_str());
}

void stdout_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    stdout_vprintf(format, args);
    va_end(args);
}

int stdin_read_line(char* buffer, int size, int empty_line_key) {
    int length = 0;
    for (;;) {
        int key = console_read_key();
        if (key == 0) {  // extended keys have no place in a typed line
            const int scan = console_read_key();
            // The key counts only while nothing is typed. It returns -1, which tells it apart from
            // Enter on an empty line, which returns 0.
            if (length == 0 && empty_line_key != 0 && scan == empty_line_key) {
                if (size > 0) buffer[0] = '\0';
                stdout_put_char('\n');
                return -1;
            }
            continue;
        }
        if (key == key_enter || key == '\n') {
            stdout_put_char('\n');
            break;
        }
        if (key == key_backspace || key == 127) {
            if (length > 0) {
                --length;
                erase_echoed_char();
            }
            continue;
        }
        if (key < 32 && key != '\t') continue;
        // One place is kept for the null: a size of 10 takes 9 characters. Further keys are
        // neither stored nor echoed, so each character in the buffer has one cell on the screen
        // for Backspace to erase.
        if (length < size - 1) {
            buffer[length++] = (char)key;
            stdout_put_char(key);
        }
    }
    if (size > 0) buffer[length] = '\0';
    return length;
}

void console_pause(int seconds) {
    // The screen is shown first, so that text written just before the pause is visible during it.
    console_present();
    if (state.backend) state.backend->pause(seconds);
}

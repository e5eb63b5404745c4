/*
 * Shows text in a framed rectangle and keeps the cells beneath it from construction to
 * destruction. The constructor saves the screen before anything is drawn and trims the caller's
 * string; draw then lays down frame, blank interior and text, and paint_row recolours cells
 * already on the screen. The destructor restores through the same public edge fields that sized
 * the saved cells, so these must not change in between. Overlapping windows must go in reverse
 * order of creation, or the later one puts back a picture of the window already gone.
 */
#include "ui/textwin.h"

#include <vector>

namespace {

// Both edges count, so columns 10..20 and rows 5..7 make 11 * 3 = 33 cells. Without the test, a
// rectangle reversed one way would give a negative array size.
int cell_count(int l, int t, int r, int b) {
    if (r < l || b < t) return 0;
    return (r - l + 1) * (b - t + 1);
}

}  // namespace

textwin::textwin(char* text, int left, int top, int right, int bottom, int frame_colour,
                 int text_colour, int hot_colour)
    : left(left),
      right(right),
      top(top),
      bottom(bottom),
      text(text),
      frame_colour(frame_colour),
      text_colour(text_colour),
      hot_colour(hot_colour),
      saved_screen(new screen_cell[cell_count(left, top, right, bottom)]) {
    console_get_rect(left, top, right, bottom, saved_screen.get());
    fit_text();
}

textwin::~textwin() { console_put_rect(left, top, right, bottom, saved_screen.get()); }

void textwin::fit_text() {
    if (!text) return;
    // Compacting in place: the write position never passes the read position, so a text
    // of any length is cut safely without a scratch copy.
    const int width = right - left - 3;
    // Counts the characters since the last line break. With left 10 and right 30 the width is 17,
    // the same as the cells 12..28 that draw gives the text. A "~" uses up one of the 17 though it
    // takes no cell.
    int column = 0;
    char* out = text;
    for (const char* in = text; *in; ++in) {
        if (*in == '\n') {
            column = 0;
            *out++ = *in;
        } else if (++column <= width) {
            *out++ = *in;
        }
    }
    *out = '\0';
}

void textwin::draw_frame() {
    console_set_colour(frame_colour);
    // The horizontal edges leave out the corners, which get their own characters below.
    for (int column = left + 1; column < right; ++column) {
        console_goto(column, top);
        console_put_char(205);
        console_goto(column, bottom);
        console_put_char(205);
    }
    console_goto(left, top);
    console_put_char(201);
    console_goto(right, top);
    console_put_char(187);
    console_goto(left, bottom);
    console_put_char(200);
    console_goto(right, bottom);
    console_put_char(188);
    for (int row = top + 1; row < bottom; ++row) {
        console_goto(left, row);
        console_put_char(186);
        console_goto(right, row);
        console_put_char(186);
    }
}

void textwin::draw() {
    draw_frame();
    // Cells the text does not reach are written as blanks, so one blank clears the whole interior,
    // including the margin that the next call leaves alone.
    render_text(" ", left + 1, top + 1, right - 1, bottom - 1);
    render_text(text, left + 2, top + 2, right - 2, bottom - 2);
}

void textwin::render_text(const char* source, int l, int t, int r, int b) {
    const int width = r - l + 1;
    const int height = b - t + 1;
    // An empty or reversed rectangle must stop here, before its size is used for the vector.
    if (width <= 0 || height <= 0) return;
    const screen_cell blank{' ', static_cast<unsigned char>(text_colour)};
    std::vector<screen_cell> cells(width * height, blank);
    int row = 0;
    int column = 0;
    const char* p = source ? source : "";
    // Cells not reached keep the blank they were filled with.
    while (*p && row < height) {
        if (*p == '\n') {
            ++row;
            column = 0;
            ++p;
            continue;
        }
        // Set afresh for each character, so a mark colours just the one after it; "~~" shows a
        // single "~" in the hot colour.
        unsigned char attribute = static_cast<unsigned char>(text_colour);
        if (*p == '~') {
            // A mark before a line end or the end has no character to colour.
            if (p[1] == '\0' || p[1] == '\n') {
                ++p;
                continue;
            }
            attribute = static_cast<unsigned char>(hot_colour);
            ++p;
        }
        // The wrap waits for a further character. At width 5, "abcde" and a line break move down
        // one row, not two.
        if (column == width) {  // a line longer than the width runs on
            ++row;
            column = 0;
            // Without this the store below would run past the last cell.
            if (row == height) break;
        }
        cells[row * width + column] = {static_cast<unsigned char>(*p), attribute};
        ++column;
        ++p;
    }
    console_put_rect(l, t, r, b, cells.data());
}

void textwin::paint_row(int row, int l, int r, int attribute) {
    if (r < l) return;
    // The cells are read back first because the rectangle is written whole, characters and
    // attributes together.
    std::vector<screen_cell> cells(r - l + 1);
    console_get_rect(l, row, r, row, cells.data());
    for (screen_cell& cell : cells) cell.attr = static_cast<unsigned char>(attribute);
    console_put_rect(l, row, r, row, cells.data());
}

/*
 * Puts a column of check marks beside the pick list of s_menu, which still runs the keys. Each
 * mark takes two bytes with its line feed, so line n has its mark at marks[2 * n], and a page that
 * starts at line first shows the marks from 2 * first on.
 */
#include "ui/flag_menu.h"

namespace {

constexpr int mark_attribute = 10;
constexpr unsigned char check_mark = 251;

}  // namespace

flag_menu::flag_menu(char* text, char* marks, int left, int top, int right, int bottom,
                     int frame_colour, int text_colour, int hot_colour)
    : s_menu(text, left, top, right, bottom, frame_colour, text_colour, hot_colour), marks(marks) {
    // The marks take two columns from the lines' width.
    this->right -= 2;
    fit_text();
    this->right += 2;
    text_x = left + 4;
    typing.enter_words = "toggles the line's flag";
}

void flag_menu::draw() {
    draw_frame();
    render_text(" ", left + 1, top + 1, right - 1, bottom - 1);
    render_view();
}

void flag_menu::render_view() {
    render_text("", left + 1, top + 2, right - 1, bottom - 2);
    s_menu::render_view();
    const uint16_t colour = text_colour;
    text_colour = mark_attribute;
    render_text(marks + 2 * first, left + 2, top + 2, left + 3, bottom - 2);
    text_colour = colour;
}

// render_view draws the whole page again, so the bar is painted once more after it.
void flag_menu::paint_line(int attribute) {
    paint_current(attribute);
    render_view();
    paint_current(attribute);
}

int flag_menu::select(int first_line) {
    const int chosen = run_select(
        first_line, [this](int attribute) { paint_line(attribute); }, [this] { render_view(); });
    // Only Enter on a line returns its index; the new mark shows when select runs again.
    if (chosen >= 0) {
        char& mark = marks[2 * chosen];
        // Compared as unsigned, because 251 in a signed char reads as -5 and would not equal
        // check_mark.
        mark = static_cast<char>(static_cast<unsigned char>(mark) == check_mark ? ' ' : check_mark);
    }
    return chosen;
}

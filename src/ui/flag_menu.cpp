#include "ui/flag_menu.h"

#include <algorithm>

namespace {

constexpr int mark_attribute = 10;
constexpr unsigned char check_mark = 251;
constexpr int bar_attribute = 15;
constexpr int line_attribute = 7;

}  // namespace

flag_menu::flag_menu(char* text, char* marks, int left, int top, int right, int bottom,
                     int frame_colour, int text_colour, int hot_colour)
    : s_menu(text, left, top, right, bottom, frame_colour, text_colour, hot_colour), marks(marks) {
    // The marks take two columns from the lines' width.
    this->right -= 2;
    fit_text();
    this->right += 2;
    text_x = left + 4;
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

void flag_menu::paint_line(int attribute) {
    paint_current(attribute);
    render_view();
    paint_current(attribute);
}

int flag_menu::select(int first_line) {
    paint_line(line_attribute);
    current = static_cast<int16_t>(first_line);
    paint_line(bar_attribute);
    for (;;) {
        show_more_marks();
        const int key = console_read_key();
        if (key == key_enter) {
            if (last == -1) return -1;
            char& mark = marks[2 * current];
            mark = static_cast<char>(static_cast<unsigned char>(mark) == check_mark ? ' '
                                                                                    : check_mark);
            return current;
        }
        if (key == key_escape) return -1;
        if (key == 'C' || key == 'c') return caption ? -2 : -1;
        if (key != 0) continue;
        switch (console_read_key()) {
            case scan_up:
                if (current > 0) {
                    paint_line(line_attribute);
                    if (current == first) {
                        scroll_up(1);
                        render_view();
                    }
                    --current;
                    paint_line(bar_attribute);
                }
                break;
            case scan_down:
                if (current < last) {
                    paint_line(line_attribute);
                    if (current == first + page() - 1) {
                        scroll_down(1);
                        render_view();
                    }
                    ++current;
                    paint_line(bar_attribute);
                }
                break;
            case scan_page_up:
                paint_line(line_attribute);
                scroll_up(page());
                current = static_cast<int16_t>(std::max(0, current - page()));
                render_view();
                paint_line(bar_attribute);
                break;
            case scan_page_down:
                paint_line(line_attribute);
                scroll_down(page());
                current = static_cast<int16_t>(std::min<int>(last, current + page()));
                render_view();
                paint_line(bar_attribute);
                break;
            default:
                break;
        }
    }
}

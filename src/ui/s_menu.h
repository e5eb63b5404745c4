// The scrolling pick list: a page of lines from a newline-separated text, moved with
// the arrow and page keys, with "*MORE*" marks when lines lie above or below the page,
// and an optional caption box under the window.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/menu.h"

class s_menu : public menu {
   public:
    // With a caption, the two rows under the window are saved for the caption box.
    s_menu(char* text, int left, int top, int right, int bottom, int frame_colour, int text_colour,
           int hot_colour, const char* caption = nullptr, int caption_x = 0);
    ~s_menu();

    void draw();
    // The frame of the window and, with a caption, the caption box joined under it.
    void draw_frame();
    // Highlights line first_line (0 to last, or 0 for an empty list) and runs the
    // keyboard loop. Returns the line chosen with Enter, -1 for Esc (and for Enter on an
    // empty list), and for "C" -2 with a caption, -1 without.
    int select(int first_line);

    // Lines on a page: rows top + 2 to bottom - 2.
    int page() const { return bottom - top - 3; }
    bool lines_above() const { return first > 0; }
    bool lines_below() const { return first + page() - 1 < last; }
    bool on_page(int line) const { return first <= line && line < first + page(); }

    // The page from view into columns text_x..right - 2.
    void render_view();
    // The arrows and "*MORE*" at the top and bottom edges, in the hot colour where lines
    // lie beyond the page and in colour 0 (invisible but written) where none do.
    void show_more_marks();
    // Paints the bar row of the current line; a current line off the page is first
    // brought onto it (to the top, or the last page shown whole) and painted with 15.
    void paint_current(int attribute);
    void scroll_up(int lines);
    void scroll_down(int lines);

    char* view;  // start of line first within text
    int16_t first;
    const char* caption;
    int16_t caption_x;
    // Rows bottom + 1 and bottom + 2, columns left..right, saved when a caption is set.
    std::unique_ptr<screen_cell[]> caption_saved;
    int16_t text_x;
};

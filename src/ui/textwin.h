// A framed window: a double-line frame around lines of text, where "~" shows the next
// character in the hot-key colour. It saves the screen under its rectangle when created
// and puts it back when destroyed, so windows stack and unstack without redrawing.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/console.h"

class textwin {
public:
    // Saves the rectangle and cuts the text's lines to the inner width (changing the
    // caller's string); draws nothing. The text is not owned and may be null.
    textwin(char* text, int left, int top, int right, int bottom, int frame_colour, int text_colour,
            int hot_colour);
    ~textwin();
    textwin(const textwin&) = delete;
    textwin& operator=(const textwin&) = delete;

    // Frame, blank inside, then the text inside a one-cell margin.
    void draw();
    void draw_frame();
    // Shows the text with its "~" marks in the rectangle, composed in memory and written
    // in one rectangle; lines longer than the width run on into the next row.
    void render_text(const char* source, int l, int t, int r, int b);
    // Sets the attribute of the cells l..r of a row, keeping their characters.
    void paint_row(int row, int l, int r, int attribute);
    // Cuts every line of the text to right - left - 3 characters, "~" counted.
    void fit_text();

    int16_t left;
    int16_t right;
    int16_t top;
    int16_t bottom;
    char* text;
    uint16_t frame_colour;
    uint16_t text_colour;
    uint16_t hot_colour;
    // The screen under left..right x top..bottom as it was at creation.
    std::unique_ptr<screen_cell[]> saved_screen;
};

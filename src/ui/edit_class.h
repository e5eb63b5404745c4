// The full-width text editor for names and descriptions: a titled box on rows 7-9, the
// text from row 10, a double line under it. Lines wrap at 79 characters, "~" (which ends
// strings in the area file) cannot be typed, Enter is limited by the line limit, and Esc
// returns the text with every change made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/util_class.h"
#include "platform/console.h"
#include "ui/key_help.h"

// Edits a copy of the text (null is the empty text) under the title
// " Editting <field_name>..." and returns the result; the caller stores it where the text
// came from, so the record's string is replaced in one place, once the editor is done. A
// one-line field (max_lines 1) returns only the text before its first line feed. The
// screen rows the editor used are restored.
std::string edit_text(const char* text, int max_lines, const char* field_name);

class edit_class : public util_class {
public:
    // Draws the title box and the line under the text area (saving those rows first) and
    // edits a copy of the text (null is the empty text). max_lines is at least 1.
    edit_class(const char* text, int max_lines, const char* heading);
    ~edit_class();
    edit_class(const edit_class&) = delete;
    edit_class& operator=(const edit_class&) = delete;

    // The keyboard loop up to Esc. Returns the text; when no key changed it, that is the
    // text exactly as it was given.
    std::string run();
    // The help window's lines (F1): Esc, Backspace and Enter, then the extended keys' table.
    static std::vector<key_help> key_help_lines();

    // Wraps every line that reaches 80 characters; returns the number of line feeds.
    int rewrap();
    // Shows the text rows from view_offset, composed in memory, in one screen write.
    void render();
    int column_of(size_t offset) const;
    // 10 for the first row shown; rows above the view give smaller numbers.
    int row_of(size_t offset) const;

    void insert_char(char ch);
    void delete_char();
    void backspace();
    void cursor_left();
    void cursor_right();
    void line_start();
    void line_end();
    void cursor_up();
    void cursor_down();
    void scroll_up();
    void scroll_down();

    const char* heading;  // not owned
    int16_t bottom_row;   // the double line under the text area
    int16_t max_lines;
    // Offsets into text. They are wider than the screen needs because a text read from a
    // file may be longer than anything that can be typed.
    size_t view_offset;  // first character of the first line shown
    size_t cursor;       // the character under the cursor
    int16_t column;      // the cursor's screen column and row, set before each key
    int16_t row;
    std::unique_ptr<screen_cell[]> saved_screen;  // rows 7 to bottom_row, all 80 columns

    // The text being edited, held whole: a long text read from a file is edited as it
    // is, and breaking a line without a blank always has room for its extra line feed.
    std::string text;

private:
    void draw_frame();
    // Scrolls the view just far enough for the cursor's row to be on the text area.
    void bring_cursor_into_view();
    void act_on_extended_key(int scan_code);
    size_t start_of_line(size_t offset) const;
    size_t end_of_line(size_t offset) const;

    void page_up();
    void page_down();

    // The extended keys and what they do, which also make the help window.
    struct editor_key {
        int scan_code;
        const char* words;
        void (edit_class::*act)();
    };
    static const editor_key extended_keys[];

    std::string given_text;  // as handed in, returned when no key changed the text
    bool changed = false;
};

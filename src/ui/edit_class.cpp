/*
 * Edits one string on a boxed part of the screen. The cursor and the top of the view are offsets
 * into that string, and rows and columns are counted from its line feeds when needed. Each turn of
 * run() wraps long lines, brings the cursor into view, draws, places the cursor and waits for a
 * key; wrapping comes first because it can shift both offsets. The key methods change the text and
 * the offsets and leave the drawing to the next turn. The constructor saves the screen rows and
 * the destructor puts them back.
 */
#include "ui/edit_class.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/owned_string.h"
#include "ui/prompts.h"

namespace {

constexpr int first_title_row = 7;
constexpr int first_text_row = 10;
constexpr int last_bottom_row = 21;
constexpr size_t max_line_length = 79;
constexpr size_t max_text_length = 11999;  // the longest text the game reads back whole
// One less than the 11 rows, 10 to 20, of the tallest text area.
constexpr int page_lines = 10;
constexpr int frame_attribute = 5;
constexpr int heading_attribute = 13;
constexpr int text_attribute = 7;

void put_row(int row, int first, int middle, int last) {
    console_goto(1, row);
    console_put_char(first);
    for (int column = 2; column < screen_width; ++column) console_put_char(middle);
    console_put_char(last);
}

}  // namespace

std::string edit_text(const char* text, int max_lines, const char* field_name) {
    std::string heading = std::string(" Editting ") + field_name + "...";
    std::string result;
    {
        // The block ends the editor's life before the return, which restores the screen; heading
        // stays outside it because the editor keeps just the pointer.
        edit_class editor(text, max_lines, heading.c_str());
        result = editor.run();
    }
    if (max_lines == 1) result = result.substr(0, result.find('\n'));
    return result;
}

// The bottom line sits right under the text rows while they fit: max_lines 1 gives row 11, 5 gives
// row 15, and 11 or more stop at row 21. saved_screen is sized from bottom_row, so bottom_row has
// to stay declared before it.
edit_class::edit_class(const char* given, int max_lines, const char* heading)
    : heading(heading),
      bottom_row(std::min(max_lines + first_text_row, last_bottom_row)),
      max_lines(max_lines),
      view_offset(0),
      cursor(0),
      column(1),
      row(first_text_row),
      saved_screen(new screen_cell[(bottom_row - first_title_row + 1) * screen_width]),
      text(text_or_empty(given)),
      given_text(owned_bytes(given)) {
    draw_frame();
    row = row_of(cursor);
}

edit_class::~edit_class() {
    console_put_rect(1, first_title_row, screen_width, bottom_row, saved_screen.get());
}

void edit_class::draw_frame() {
    // Saved before anything is drawn, or the copy would hold the box itself.
    console_get_rect(1, first_title_row, screen_width, bottom_row, saved_screen.get());
    console_set_colour(frame_attribute);
    put_row(first_title_row, 201, 205, 187);
    console_goto(1, first_title_row + 1);
    console_put_char(186);
    console_goto(screen_width, first_title_row + 1);
    console_put_char(186);
    put_row(first_title_row + 2, 200, 205, 188);
    put_row(bottom_row, 205, 205, 205);
    print_field(heading, 2, first_title_row + 1, screen_width - 1, heading_attribute);
}

std::string edit_class::run() {
    console_show_cursor(true);
    for (;;) {
        const int line_feeds = rewrap();
        bring_cursor_into_view();
        render();
        column = column_of(cursor);
        row = row_of(cursor);
        console_goto(column, row);

        const int key = console_read_key();
        if (key == key_escape) break;
        // An extended key takes two reads, a 0 and then its scan code.
        if (key == 0) {
            act_on_extended_key(console_read_key());
        } else if (key == key_backspace) {
            backspace();
        } else if (key == key_enter) {
            // Line feeds made by wrapping count too: with max_lines 5, Enter is ignored once the
            // text holds 4 of either sort.
            if (line_feeds < max_lines - 1) insert_char('\n');
        } else if (key >= ' ' && key < '~') {
            // Only printable ASCII: "~" would end the string in the area file, and the
            // bytes above 127 a terminal sends are pieces of UTF-8, not characters.
            insert_char(static_cast<char>(key));
        }
    }
    console_show_cursor(false);
    // Typing and deleting set changed but rewrap does not, so a text that was merely looked at
    // goes back without the line feeds wrapping gave it.
    return changed ? text : given_text;
}

void edit_class::page_up() {
    for (int i = 0; i < page_lines; ++i) cursor_up();
}

void edit_class::page_down() {
    for (int i = 0; i < page_lines; ++i) cursor_down();
}

const edit_class::editor_key edit_class::extended_keys[] = {
    {scan_left, "one character left", &edit_class::cursor_left},
    {scan_right, "one character right", &edit_class::cursor_right},
    {scan_up, "one line up", &edit_class::cursor_up},
    {scan_down, "one line down", &edit_class::cursor_down},
    {scan_home, "start of the line", &edit_class::line_start},
    {scan_end, "end of the line", &edit_class::line_end},
    {scan_page_up, "one page up", &edit_class::page_up},
    {scan_page_down, "one page down", &edit_class::page_down},
    {scan_delete, "delete the character under the cursor", &edit_class::delete_char},
};

std::vector<key_help> edit_class::key_help_lines() {
    std::vector<key_help> lines = {{"Esc", "keep the text and go back"},
                                   {"Backspace", "delete the character before the cursor"},
                                   {"Enter", "new line (where the field has more than one)"}};
    for (const editor_key& key : extended_keys)
        lines.push_back({key_name(extended_key(key.scan_code)), key.words});
    lines.push_back({"F1", "this help"});
    return lines;
}

void edit_class::act_on_extended_key(int scan_code) {
    if (scan_code == scan_f1) {
        show_key_help(key_help_lines(), {frame_attribute, text_attribute, heading_attribute});
        return;
    }
    for (const editor_key& key : extended_keys) {
        if (key.scan_code == scan_code) {
            (this->*key.act)();
            return;
        }
    }
}

int edit_class::rewrap() {
    int line_feeds = 0;
    size_t line_begin = 0;
    // Lines before a break are final, so the scan carries on from the new line instead of
    // starting over.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line_feeds;
            line_begin = i + 1;
            continue;
        }
        if (i - line_begin < max_line_length) continue;

        // i is the 80th character: break at the last blank among the 3rd to 79th.
        size_t line_feed = line_begin + max_line_length;
        bool blank_found = false;
        // Stopping at the 3rd character leaves at least two ahead of the break.
        for (size_t b = line_begin + max_line_length - 1; b >= line_begin + 2; --b) {
            if (text[b] == ' ') {
                line_feed = b;
                blank_found = true;
                break;
            }
        }
        if (blank_found) {
            // One character replaces another, so cursor and view_offset stay right as they are.
            text[line_feed] = '\n';
        } else {
            // No blank to give up: the 80th character starts the new line.
            text.insert(line_feed, 1, '\n');
            // Everything from line_feed on has moved one place, and the cursor follows its
            // character: 80 letters from offset 0 get their line feed at 79, and a cursor at 80
            // goes to 81.
            if (cursor >= line_feed) ++cursor;
            if (view_offset > line_feed) ++view_offset;
        }
        if (row == bottom_row - 1) scroll_down();
        ++line_feeds;
        line_begin = line_feed + 1;
        // The loop's ++i then lands on the first character of the new line.
        i = line_feed;
    }
    return line_feeds;
}

void edit_class::bring_cursor_into_view() {
    while (row_of(cursor) < first_text_row) scroll_up();
    while (row_of(cursor) > bottom_row - 1) scroll_down();
}

void edit_class::render() {
    // The text holds no NUL (only printable keys and line feeds go in), so it can be shown
    // as a C string.
    fill_rows(text.c_str() + view_offset, first_text_row, bottom_row - 1, text_attribute);
}

size_t edit_class::start_of_line(size_t offset) const {
    while (offset > 0 && text[offset - 1] != '\n') --offset;
    return offset;
}

size_t edit_class::end_of_line(size_t offset) const {
    while (offset < text.size() && text[offset] != '\n') ++offset;
    return offset;
}

int edit_class::column_of(size_t offset) const {
    return 1 + static_cast<int>(offset - start_of_line(offset));
}

// Counts the line feeds between the view's start and the offset: two of them give row 12, and an
// offset one line above the view gives row 9.
int edit_class::row_of(size_t offset) const {
    if (offset >= view_offset)
        return first_text_row + static_cast<int>(std::count(text.begin() + view_offset,
                                                            text.begin() + offset, '\n'));
    return first_text_row -
           static_cast<int>(std::count(text.begin() + offset, text.begin() + view_offset, '\n'));
}

void edit_class::insert_char(char ch) {
    if (text.size() >= max_text_length) return;
    // A one-line field is full at 79 characters, so typing cannot reach the 80th, where rewrap
    // would break the line and edit_text would drop the rest.
    if (max_lines == 1 && text.size() >= max_line_length) return;
    text.insert(cursor, 1, ch);
    changed = true;
    cursor_right();
}

void edit_class::delete_char() {
    if (cursor >= text.size()) return;
    text.erase(cursor, 1);
    changed = true;
}

void edit_class::backspace() {
    if (cursor == 0) return;
    // Moving left first puts the cursor on the character to delete. At the start of a line that is
    // the line feed before it, so the two lines are joined.
    cursor_left();
    delete_char();
}

void edit_class::cursor_left() {
    if (cursor == 0) return;
    if (column_of(cursor) == 1) {
        cursor_up();
        line_end();
    } else {
        --cursor;
    }
}

void edit_class::cursor_right() {
    if (cursor >= text.size()) return;
    if (text[cursor] == '\n') {
        // Needed before cursor_down, which keeps the column, so that the next line is entered at
        // column 1.
        line_start();
        cursor_down();
    } else {
        ++cursor;
    }
}

void edit_class::line_start() { cursor = start_of_line(cursor); }

void edit_class::line_end() { cursor = end_of_line(cursor); }

// Keeps the column as far as the line above reaches: from column 20 into a line of 5 characters,
// wanted is 19 and the cursor stops at column 6, on the line feed.
void edit_class::cursor_up() {
    const size_t begin = start_of_line(cursor);
    if (begin == 0) return;
    const size_t wanted = column_of(cursor) - 1;
    if (row_of(cursor) == first_text_row) scroll_up();
    const size_t previous = start_of_line(begin - 1);
    cursor = previous + std::min(wanted, begin - 1 - previous);
}

void edit_class::cursor_down() {
    const size_t end = end_of_line(cursor);
    if (end >= text.size()) return;
    const size_t wanted = column_of(cursor) - 1;
    const size_t next = end + 1;
    cursor = next + std::min(wanted, end_of_line(next) - next);
    if (row_of(cursor) >= bottom_row) scroll_down();
}

void edit_class::scroll_up() {
    // The character before the view is the line feed ending the line above, so the search from
    // there finds that line's start.
    if (view_offset > 0) view_offset = start_of_line(view_offset - 1);
}

void edit_class::scroll_down() {
    const size_t end = end_of_line(view_offset);
    if (end < text.size()) view_offset = end + 1;
}

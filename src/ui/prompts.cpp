/*
 * Composes text into character and colour cells in memory and puts each block on the console in
 * one call. Numbers are turned into digits first and then take the same path as text fields. The
 * message box alone opens a window and waits for a key, while list entries are built as strings
 * and leave the screen untouched.
 */
#include "ui/prompts.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/console.h"
#include "ui/textwin.h"

int message_box(const char* text) {
    // The window cuts its text in place, so it gets its own copy.
    std::string copy = text ? text : "";
    textwin window(&copy[0], 19, 8, 61, 14, 4, 12, 3);
    window.draw();
    return console_read_key();
}

void fill_rows(const char* text, int first_row, int last_row, int attribute) {
    if (last_row < first_row) return;
    const screen_cell blank{' ', static_cast<unsigned char>(attribute)};
    std::vector<screen_cell> cells((last_row - first_row + 1) * screen_width, blank);
    const char* p = text ? text : "";
    for (int row = 0; row <= last_row - first_row; ++row) {
        for (int column = 0; column < screen_width && *p && *p != '\n'; ++column, ++p) {
            cells[row * screen_width + column].ch = static_cast<unsigned char>(*p);
        }
        // Only a line feed that ended the row is skipped. A line exactly as wide as the screen
        // therefore leaves no blank row after it, and a longer one goes on in the next row.
        if (*p == '\n') ++p;
    }
    console_put_rect(1, first_row, screen_width, last_row, cells.data());
}

void clear_screen() { fill_rows("", 1, screen_height, 7); }

void print_field(const char* text, int first_column, int row, int last_column, int attribute) {
    if (last_column < first_column) return;
    const screen_cell blank{' ', static_cast<unsigned char>(attribute)};
    std::vector<screen_cell> cells(last_column - first_column + 1, blank);
    const char* p = text ? text : "";
    // A "~" takes up no cell: "a~bc" fills three cells, with only the b in colour 11.
    for (screen_cell& cell : cells) {
        unsigned char colour = static_cast<unsigned char>(attribute);
        if (*p == '~') {
            ++p;
            colour = 11;
        }
        if (!*p) break;  // a "~" at the very end marks nothing
        cell = {static_cast<unsigned char>(*p++), colour};
    }
    console_put_rect(first_column, row, last_column, row, cells.data());
}

void print_int_field(int16_t value, int first_column, int row, int last_column, int attribute) {
    // The longest value, "-32768", needs 7 bytes with its terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%i", value);
    print_field(digits, first_column, row, last_column, attribute);
}

void print_ulong_field(uint32_t value, int first_column, int row, int last_column, int attribute) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%lu", static_cast<unsigned long>(value));
    print_field(digits, first_column, row, last_column, attribute);
}

namespace {

std::string list_entry(bool after_other_entries, int16_t number, const char* name) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "#%i: ", number);
    // The line feed goes before an entry, so none trails the list: "#3: a\n#4: b".
    std::string entry = after_other_entries ? "\n" : "";
    entry += tag;
    if (name) entry += name;
    return entry;
}

}  // namespace

void append_list_entry(std::string& list, int16_t number, const char* name) {
    list += list_entry(!list.empty(), number, name);
}

/*
 * Shows a list of record lines to choose one from, and prints a reference to a record as text in a
 * field.
 */
#include "io/record_pickers.h"

#include "ui/s_menu.h"

int select_record_line(std::string& lines, int highlighted, picker_colours colours,
                       const char* caption, int caption_offset) {
    // The caption's column counts from the window's left edge: offset 0 gives 22.
    s_menu records(&lines[0], 21, 6, 59, 20, colours.frame, 7, colours.hot, caption,
                   21 + caption_offset + 1);
    records.draw();
    return records.select(highlighted);
}

// name is read only when known is true and the number is above 0.
void print_record_reference(int16_t number, bool known, const char* name, int first_column, int row,
                            int last_column, int attribute) {
    std::string text;
    if (number <= 0)
        text = "(None)";
    else if (known)
        text = "#" + std::to_string(number) + ": " + name;
    else
        text = "#" + std::to_string(number) + ": (Unknown)";
    print_field(text.c_str(), first_column, row, last_column, attribute);
}

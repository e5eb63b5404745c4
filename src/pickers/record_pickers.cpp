/*
 * Holds the parts of the record pickers that do not depend on the record type, so that the
 * templates in the header can share them: the window, the reading of typed digits and the text of
 * a line.
 */
#include "pickers/record_pickers.h"

#include <cstdlib>

#include "ui/list_screen.h"
#include "ui/prompts.h"

int select_record_line(const std::vector<std::string>& lines, int highlighted, colour_set colours,
                       const record_pick_options& options, pick_typing typing, std::string* typed) {
    // A caption offset of 0 gives column 22, one to the right of the window's left edge.
    const list_window window{21,
                             6,
                             59,
                             20,
                             {colours.frame, 7, colours.hot},
                             options.caption,
                             21 + options.caption_offset + 1};
    return select_from_lines(window, lines, highlighted, typing, typed);
}

int16_t typed_vnum(const std::string& digits) {
    constexpr long highest_vnum = INT16_MAX;
    // No vnum is written with a leading zero.
    if (digits.empty() || digits[0] == '0') return 0;
    // On overflow strtol gives the largest long, which the range test also turns into 0, as it
    // does "40000".
    const long number = std::strtol(digits.c_str(), nullptr, 10);
    return number > 0 && number <= highest_vnum ? static_cast<int16_t>(number) : 0;
}

std::string record_line(int16_t number, const char* name) {
    std::string line;
    append_list_entry(line, number, name);
    return line;
}

std::string record_reference(int16_t number, bool known, const char* name) {
    // This test comes first, so a number of 0 or less shows "(None)" even when known is true.
    if (number <= 0) return "(None)";
    return record_line(number, known ? name : "(Unknown)");
}

void print_record_reference(int16_t number, bool known, const char* name, int first_column, int row,
                            int last_column, int attribute) {
    print_field(record_reference(number, known, name).c_str(), first_column, row, last_column,
                attribute);
}

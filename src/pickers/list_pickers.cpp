/*
 * Runs pick lists whose lines come from a list file: one value, one flag value, one name, or a set
 * of flags toggled in place. The two number pickers read the file into matching vectors of names
 * and numbers, let the user select a line, and turn its index back into the number stored there.
 * The name picker keeps names alone, and the flag editor loops over its window until the user
 * leaves it. Each opens the file before showing its window, so a failure returns with the current
 * value untouched.
 */
#include "pickers/list_pickers.h"

#include <string>
#include <vector>

#include "base/owned_string.h"
#include "format/list_files.h"
#include "ui/flag_menu.h"
#include "ui/list_screen.h"
#include "ui/whole_keys.h"

namespace {

constexpr int most_value_lines = 80;
constexpr int most_flag_entries = 32;
constexpr unsigned char check_mark = 251;

// The names of a list and the number each stands for.
template <typename number>
struct numbered_lines {
    // The two vectors grow together: the index of a name is the index of its number, so a line
    // added by hand, such as "(None)", needs a number too.
    std::vector<std::string> names;
    std::vector<number> numbers;
    int highlighted = 0;
};

// These two give the reader's methods one function shape, so that read_numbered_lines can take
// either as a parameter.
bool read_value(list_file_reader& list, int16_t& value) { return list.read_value(value); }
bool read_bits(list_file_reader& list, uint32_t& bits) { return list.read_bits(bits); }

// Reads the entries of the list file after the lines already there, up to the end of the
// list or the line limit; a malformed number ends the list. False, after the message,
// when the file cannot be opened.
template <typename number>
bool read_numbered_lines(const char* list_file, numbered_lines<number>& lines, number current,
                         size_t most_lines, bool (*read_number)(list_file_reader&, number&)) {
    list_file_reader list(list_file);
    if (!list.is_open()) {
        report_missing_list(list_file);
        return false;
    }
    // The size counts lines already there: with "(None)" offered, a limit of 80 leaves room for 79
    // entries of the file.
    while (lines.names.size() < most_lines && list.next_entry()) {
        number value;
        // The number is read before anything is stored, so a malformed one leaves both vectors the
        // same length.
        if (!read_number(list, value)) break;
        if (value == current) lines.highlighted = static_cast<int>(lines.names.size());
        lines.names.push_back(list.name());
        lines.numbers.push_back(value);
    }
    return true;
}

template <typename number>
number chosen_number(const numbered_lines<number>& lines, list_window window, number current) {
    int chosen = select_from_lines(window, lines.names, lines.highlighted, letter_jumps());
    return chosen >= 0 && chosen < static_cast<int>(lines.numbers.size()) ? lines.numbers[chosen]
                                                                          : current;
}

list_window picker_window(int left, int right, colour_set colours) {
    return {left, 6, right, 20, {colours.frame, 7, colours.hot}};
}

}  // namespace

pick_typing letter_jumps() {
    pick_typing typing;
    typing.jump = list_jump::letters;
    return typing;
}

void report_missing_list(const char* list_file) {
    std::string message = std::string("\n   Couldn't open file: ") + list_file;
    message_box_whole(message.c_str());
}

int16_t pick_value(int16_t current, const char* list_file, colour_set colours, bool offer_none) {
    numbered_lines<int16_t> lines;
    if (offer_none) {
        lines.names.push_back("(None)");
        lines.numbers.push_back(0);
    }
    if (!read_numbered_lines(list_file, lines, current, most_value_lines, read_value))
        return current;
    return chosen_number(lines, picker_window(28, 52, colours), current);
}

uint32_t pick_flag_value(uint32_t current, const char* list_file, colour_set colours) {
    numbered_lines<uint32_t> lines;
    if (!read_numbered_lines(list_file, lines, current, most_value_lines, read_bits))
        return current;
    return chosen_number(lines, picker_window(28, 52, colours), current);
}

bool pick_name(char*& name, const char* list_file, colour_set colours) {
    list_file_reader list(list_file);
    if (!list.is_open()) {
        report_missing_list(list_file);
        return false;
    }
    std::vector<std::string> names{"(None)"};
    int highlighted = 0;
    while (list.next_entry()) {
        // A null name matches nothing, which leaves "(None)" at index 0 highlighted.
        if (name && list.name() == name) highlighted = static_cast<int>(names.size());
        names.push_back(list.name());
    }
    int chosen =
        select_from_lines(picker_window(26, 54, colours), names, highlighted, letter_jumps());
    if (chosen < 0) return false;
    if (chosen == 0)
        free_string(name);
    else
        replace_string(name, names[chosen].c_str());
    return true;
}

uint32_t edit_flags(uint32_t flags, const char* list_file, colour_set colours) {
    numbered_lines<uint32_t> lines;
    // The highlight is not used here, so the current value passed is a plain 0.
    if (!read_numbered_lines(list_file, lines, uint32_t{0}, most_flag_entries, read_bits))
        return flags;

    std::string marks;
    // One mark and a line feed per entry: bits 1, 2 and 4 with flags 5 give a check mark, a space
    // and a check mark.
    for (uint32_t bits : lines.numbers) {
        marks += static_cast<char>((bits & flags) ? check_mark : ' ');
        marks += '\n';
    }
    if (!marks.empty()) marks.pop_back();  // the line feed after the last mark ends the column
    std::string text = list_text(lines.names);
    flag_menu window(&text[0], &marks[0], 29, 6, 52, 20, colours.frame, 7, colours.hot);
    window.draw();
    int line = 0;
    for (;;) {
        int chosen = window.select(line);
        // Leaving the window keeps the toggles already made; there is no way back to the flags
        // passed in.
        if (chosen < 0 || chosen >= static_cast<int>(lines.numbers.size())) break;
        line = chosen;
        const uint32_t bits = lines.numbers[chosen];
        // Bits 6 with flags 2 clear to 0, and a second toggle gives 6, so toggling twice does not
        // bring back a partly set entry.
        flags = (flags & bits) ? flags & ~bits : flags | bits;
    }
    return flags;
}

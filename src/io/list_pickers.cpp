/*
 * Lets the user pick a value, a flag value or a name from a list file, or switch single flags on
 * and off. A picker opens the file, reads its entries into lines with their numbers beside them,
 * shows the lines in a window and turns the chosen line index back into a number or name. If the
 * file cannot be opened, a message is shown and the caller's value stays as it was.
 */
#include "io/list_pickers.h"

#include <string>
#include <vector>

#include "io/list_files.h"
#include "ui/flag_menu.h"
#include "ui/list_screen.h"
#include "ui/owned_string.h"
#include "ui/whole_keys.h"

namespace {

constexpr int most_value_lines = 80;
constexpr int most_flag_entries = 32;
constexpr unsigned char check_mark = 251;

// The names of a list and the number each stands for.
template <typename number>
struct numbered_lines {
    // Line n of the window shows names[n] and stands for numbers[n], so both must grow together.
    std::vector<std::string> names;
    std::vector<number> numbers;
    int highlighted = 0;
};

// Reads entries up to the end of the list or the line limit; read_number reads an entry's
// number and is false for a malformed one, which ends the list.
template <typename number, typename number_reader>
void read_numbered_lines(list_file_reader& list, numbered_lines<number>& lines, number current,
                         size_t most_lines, number_reader read_number) {
    // The limit is tested first, so no entry is read beyond it; lines already present count
    // towards it.
    while (lines.names.size() < most_lines && list.next_entry()) {
        number value;
        if (!read_number(list, value)) break;
        // The size before the push is this entry's index; if several entries have the current
        // number, the last one is highlighted.
        if (value == current) lines.highlighted = static_cast<int>(lines.names.size());
        lines.names.push_back(list.name());
        lines.numbers.push_back(value);
    }
}

template <typename number>
number chosen_number(const numbered_lines<number>& lines, list_window window, number current) {
    // An index outside the list, such as the negative one of a selection without a choice, keeps
    // the current number.
    int chosen = select_from_lines(window, lines.names, lines.highlighted);
    return chosen >= 0 && chosen < static_cast<int>(lines.numbers.size()) ? lines.numbers[chosen]
                                                                          : current;
}

list_window picker_window(int left, int right, colour_set colours) {
    return {left, 6, right, 20, {colours.frame, 7, colours.hot}};
}

}  // namespace

void report_missing_list(const char* list_file) {
    std::string message = std::string("\n   Couldn't open file: ") + list_file;
    message_box_whole(message.c_str());
}

int16_t pick_value(int16_t current, const char* list_file, colour_set colours, bool offer_none) {
    list_file_reader list(list_file);
    if (!list.is_open()) {
        report_missing_list(list_file);
        return current;
    }
    numbered_lines<int16_t> lines;
    // "(None)" takes index 0 with the number 0, and leaves room for 79 entries of the file.
    if (offer_none) {
        lines.names.push_back("(None)");
        lines.numbers.push_back(0);
    }
    read_numbered_lines(list, lines, current, most_value_lines,
                        [](list_file_reader& l, int16_t& v) { return l.read_value(v); });
    return chosen_number(lines, picker_window(28, 52, colours), current);
}

uint32_t pick_flag_value(uint32_t current, const char* list_file, colour_set colours) {
    list_file_reader list(list_file);
    if (!list.is_open()) {
        report_missing_list(list_file);
        return current;
    }
    numbered_lines<uint32_t> lines;
    read_numbered_lines(list, lines, current, most_value_lines,
                        [](list_file_reader& l, uint32_t& v) { return l.read_bits(v); });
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
        // names already holds "(None)", so its size is the index this entry is about to get; a
        // null or unlisted name leaves "(None)" highlighted.
        if (name && list.name() == name) highlighted = static_cast<int>(names.size());
        names.push_back(list.name());
    }
    int chosen = select_from_lines(picker_window(26, 54, colours), names, highlighted);
    if (chosen < 0) return false;
    if (chosen == 0)
        free_string(name);
    else
        replace_string(name, names[chosen].c_str());
    return true;
}

// Bits that no entry of the list covers are kept. Leaving the window does not undo anything: the
// toggles made so far are returned.
uint32_t edit_flags(uint32_t flags, const char* list_file, colour_set colours) {
    list_file_reader list(list_file);
    if (!list.is_open()) {
        report_missing_list(list_file);
        return flags;
    }
    numbered_lines<uint32_t> lines;
    read_numbered_lines(list, lines, uint32_t{0}, most_flag_entries,
                        [](list_file_reader& l, uint32_t& v) { return l.read_bits(v); });

    std::string marks;
    for (uint32_t bits : lines.numbers) {
        // An entry of several bits is marked when any of them is set, the same test the toggle
        // below uses.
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
        if (chosen < 0 || chosen >= static_cast<int>(lines.numbers.size())) break;
        line = chosen;
        const uint32_t bits = lines.numbers[chosen];
        // With bits 4, flags 5 become 1 and then 5 again; with bits 3, flags 1 become 0 and then
        // 3.
        flags = (flags & bits) ? flags & ~bits : flags | bits;
    }
    return flags;
}

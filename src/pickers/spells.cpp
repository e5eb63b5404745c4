/*
 * Finds spells by number or by name in the spell list and runs the spell picker. Each call reads
 * the file from its start and keeps nothing between calls. The two lookups must agree: both cut
 * names to the same length, and both let the first entry of a number stand for it.
 */
#include "pickers/spells.h"

#include <vector>

#include "format/list_files.h"
#include "pickers/list_pickers.h"
#include "ui/colour_sets.h"
#include "ui/list_screen.h"

namespace {

const char* const spell_list = "spells.lst";
constexpr size_t longest_spell_name = 79;
// Lines of the picker, "(None)" included.
constexpr size_t most_spell_lines = 270;

}  // namespace

std::string lookup_spell_name(int16_t number) {
    list_file_reader list(spell_list, list_file_reader::marked);
    int16_t value;
    while (list.next_entry() && list.read_value(value)) {
        if (value == number) return list.name().substr(0, longest_spell_name);
    }
    return "";
}

int16_t lookup_spell_number(const char* name) {
    if (!name) return 0;
    constexpr int16_t highest_number = 499;
    std::vector<bool> seen(highest_number + 1, false);
    int16_t smallest = 0;
    list_file_reader list(spell_list, list_file_reader::marked);
    int16_t value;
    while (list.next_entry() && list.read_value(value)) {
        // The range test must come before seen[value], which it keeps within the vector.
        if (value < 1 || value > highest_number || seen[value]) continue;
        // Only the first entry of a number is the one its lookup gives.
        seen[value] = true;
        // Entries need not be in order: if 12 and then 5 carry the name, smallest goes from 0 to
        // 12 to 5. Here 0 means nothing found yet.
        if ((smallest == 0 || value < smallest) &&
            list.name().substr(0, longest_spell_name) == name)
            smallest = value;
    }
    return smallest;
}

int16_t pick_spell(int16_t current, bool offer_n_entries) {
    list_file_reader list(spell_list, list_file_reader::marked);
    if (!list.is_open()) {
        report_missing_list(spell_list);
        return current;
    }
    std::vector<std::string> names{"(None)"};
    std::vector<int16_t> numbers{-1};
    int highlighted = 0;
    int16_t value;
    while (names.size() < most_spell_lines && list.next_entry() && list.read_value(value)) {
        // Entries skipped here add no line, so they do not count towards the limit.
        if (list.marker() == 'N' && !offer_n_entries) continue;
        if (value == current) highlighted = static_cast<int>(names.size());
        names.push_back(list.name());
        numbers.push_back(value);
    }
    const list_window window{21, 6, 59, 20, obj_colours};
    int chosen = select_from_lines(window, names, highlighted, letter_jumps());
    return chosen >= 0 ? numbers[chosen] : current;
}

std::string spell_shown(int16_t number) {
    if (number <= 0) return "(None)";
    std::string name = lookup_spell_name(number);
    // An empty name counts as none: the list cannot tell them apart.
    return name.empty() ? "(Unknown - " + std::to_string(number) + ")" : name;
}

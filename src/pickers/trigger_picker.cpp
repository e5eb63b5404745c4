#include "pickers/trigger_picker.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "format/list_files.h"
#include "pickers/list_pickers.h"
#include "ui/colour_sets.h"
#include "ui/list_screen.h"

namespace {

constexpr const char* trigger_list_file = "triggers.lst";

// A letter that would end the #TRIGGERS block or turn its line into a comment.
bool letter_unsaveable(int letter) { return letter == 'S' || letter == '*'; }

struct trigger_entries {
    std::vector<std::string> names{"(None)"};
    std::vector<char> letters{0};
};

// The offered entries in file order, after "(None)". The list is held in growing storage,
// so a long list file is offered whole.
bool read_trigger_entries(trigger_entries& entries) {
    list_file_reader list(trigger_list_file, list_file_reader::marked);
    if (!list.is_open()) {
        report_missing_list(trigger_list_file);
        return false;
    }
    while (list.next_entry()) {
        if (letter_unsaveable(list.marker())) continue;
        entries.names.push_back(list.name());
        entries.letters.push_back(static_cast<char>(list.marker()));
    }
    return true;
}

// The last entry of the current trigger's name, or "(None)".
int highlighted_entry(const trigger_entries& entries, const room_trigger* current) {
    int highlighted = 0;
    for (size_t line = 1; current && current->name && line < entries.names.size(); ++line)
        if (entries.names[line] == current->name) highlighted = static_cast<int>(line);
    return highlighted;
}

// The letter of the first entry of the chosen line's name: a repeated name takes its first
// entry's letter, whichever of its lines was chosen.
char letter_of(const trigger_entries& entries, int chosen) {
    const auto first =
        std::find(entries.names.begin() + 1, entries.names.end(), entries.names[chosen]);
    return entries.letters[first - entries.names.begin()];
}

int pick_direction() {
    std::vector<std::string> directions;
    for (int direction = 0; direction < direction_count; ++direction) {
        directions.push_back(direction_word(direction));
        directions.back()[0] = static_cast<char>(std::toupper(directions.back()[0]));
    }
    return select_from_lines({36, 9, 45, 18, room_colours}, directions, 0, letter_jumps());
}

}  // namespace

void pick_trigger(room_trigger*& trigger) {
    trigger_entries entries;
    if (!read_trigger_entries(entries)) return;
    const int chosen = select_from_lines({26, 6, 54, 20, room_colours}, entries.names,
                                         highlighted_entry(entries, trigger), letter_jumps());
    if (chosen < 0) return;
    if (chosen == 0) {
        delete trigger;
        trigger = nullptr;
        return;
    }
    // Esc here keeps the old trigger: a direction of -1 would be saved, but never shown on
    // the form nor fired by any exit.
    const int direction = pick_direction();
    if (direction < 0) return;
    delete trigger;
    trigger = new room_trigger(entries.names[chosen].c_str(), static_cast<int16_t>(direction),
                               letter_of(entries, chosen));
}

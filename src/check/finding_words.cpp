/*
 * Words and files findings for the checks; direction and door state numbers outside their tables
 * are spelled out as numbers instead of being looked up.
 */
#include "check/finding_words.h"

#include "model/room_class.h"

void report(finding_list& findings, const area_model& area, int line, severity level,
            const char* code, std::string message, std::vector<int> vnums,
            std::vector<related_place> related) {
    // area.order becomes the finding's file_order, which places it among its area's findings when
    // the list is sorted.
    findings.add({area.file, line, level, code, std::move(message), std::move(vnums), area.order},
                 std::move(related));
}

std::string direction_name(int direction) {
    if (direction < 0 || direction >= direction_count)
        return "direction " + std::to_string(direction);
    return direction_word(direction);
}

std::string door_state_name(int state) {
    static const char* const names[] = {"open", "closed", "locked"};
    // Tested before the lookup, as names holds just the states 0 to 2.
    if (state < 0 || state > 2) return "state " + std::to_string(state);
    return names[state];
}

std::string place_name(const area_model& area, int line) {
    return area.file + ":" + std::to_string(line);
}

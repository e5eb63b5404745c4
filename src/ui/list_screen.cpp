/*
 * Joins strings into the single text that s_menu works on, runs the menu and passes its outcome
 * back through the result and the optional pointers. It also holds one shared find action, which a
 * list_screen_find_set replaces for its own lifetime, and words the name of an editing step.
 */
#include "ui/list_screen.h"

#include <utility>

#include "ui/s_menu.h"

namespace {

std::function<void()>& the_list_screen_find() {
    static std::function<void()> find;
    return find;
}

}  // namespace

// Sets nest by each keeping the action it displaced, so they must be destroyed in reverse order of
// creation.
list_screen_find_set::list_screen_find_set(std::function<void()> find)
    : previous_(std::exchange(the_list_screen_find(), std::move(find))) {}

list_screen_find_set::~list_screen_find_set() { the_list_screen_find() = std::move(previous_); }

const std::function<void()>& list_screen_find() { return the_list_screen_find(); }

std::string list_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Compares addresses, not contents, so a later line equal to the first still gets its
        // break.
        if (&line != &lines.front()) text += '\n';
        for (char ch : line) text += ch == '\n' || ch == '\r' ? ' ' : ch;
        // An empty last line would not count as a line of the list.
        if (line.empty()) text += ' ';
    }
    return text;
}

int select_from_lines(const list_window& window, const std::vector<std::string>& lines,
                      int highlighted, const pick_typing& typing, std::string* typed,
                      int* line_at_find, bool history_keys) {
    // The menu is given a pointer into this string, so it is declared before the menu and outlives
    // it.
    std::string text = list_text(lines);
    const int last = static_cast<int>(lines.size()) - 1;
    // An empty list makes last -1; raising it to 0 keeps the clamp's bounds in order. In a list of
    // three, 5 becomes 2.
    highlighted = std::clamp(highlighted, 0, std::max(last, 0));
    const colour_set& c = window.colours;
    s_menu list(&text[0], window.left, window.top, window.right, window.bottom, c.frame, c.text,
                c.hot, window.caption, window.caption_x);
    // Find is offered only with somewhere to put the line, as pick_find writes through
    // line_at_find without a check.
    list.offers_find = line_at_find != nullptr;
    list.typing = typing;
    list.takes_history_keys = history_keys;
    list.draw();
    const int chosen = list.select(highlighted);
    if (chosen == pick_find) *line_at_find = list.current;
    if (typed) *typed = list.typed;
    return chosen;
}

std::string list_step_name(bool created, int result, const std::string& record_name) {
    // Creation is tested first, so a new record whose result is edit_delete is still named a
    // creation.
    if (created) return "creation of " + record_name;
    if (result == edit_delete) return "deletion of " + record_name;
    if (result == edit_copy) return "copy of " + record_name;
    return "edit of " + record_name;
}

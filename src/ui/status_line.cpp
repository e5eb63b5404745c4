/*
 * Keeps one message for the current action and paints it, with the area's facts, on the bottom row
 * of the screen. The reporting functions all go through report, which compares ranks before it
 * replaces the shared state. start_status_action clears message and rank together; without it an
 * earlier failure would keep shutting out later results. A status_line_shown reads the message
 * once, while it is constructed, so text reported during its life is not painted until another one
 * is built.
 */
#include "ui/status_line.h"

#include <cctype>

#include "ui/whole_keys.h"

namespace {

// In rising importance.
enum class status_rank { none, result, file_form, failure };

struct status_state {
    std::string message;
    status_rank rank = status_rank::none;
};

status_state& status() {
    static status_state state;
    return state;
}

// One line with single blanks: a message window's text is laid out over several.
std::string one_line(const std::string& text) {
    std::string line;
    for (char c : text) {
        // isspace is undefined for negative values, which a plain char above 127 can have.
        bool blank = std::isspace(static_cast<unsigned char>(c));
        if (!blank)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

void report(status_rank rank, const std::string& text) {
    status_state& state = status();
    // Equal ranks pass, so the later of two results wins, while a result after a failure is
    // dropped.
    if (rank < state.rank) return;
    state.message = one_line(text);
    state.rank = rank;
}

constexpr int label_colour = 8;
constexpr int value_colour = 7;
constexpr int first_column = 2;
constexpr int last_column = 79;

// Writes the text from the column on, in the colour, up to the last column; the next free
// column.
int put(int column, const std::string& text, int colour) {
    console_set_colour(colour);
    console_goto(column, screen_height);
    for (char c : text) {
        if (column > last_column) break;
        console_put_char(static_cast<unsigned char>(c));
        ++column;
    }
    return column;
}

}  // namespace

void report_result(const std::string& text) { report(status_rank::result, text); }
void report_file_form(const std::string& text) { report(status_rank::file_form, text); }
void report_failure(const std::string& text) { report(status_rank::failure, text); }

int failure_window(const char* text) {
    // Reported before the window opens: the text may lie in the shared text_buffer, whose contents
    // a window call does not preserve, and report keeps its own copy.
    report_failure(text);
    return message_box_whole(text);
}

void start_status_action() { status() = status_state{}; }
const std::string& status_message() { return status().message; }

std::string counted(long count, const std::string& noun) {
    std::string digits = std::to_string(count < 0 ? -count : count);
    // Working from the right keeps the positions still to come valid: "1234567" gets a comma at 4,
    // then at 1, giving "1,234,567". The size is made signed so that short numbers go below zero
    // and end the loop.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    // The sign goes on after the grouping; counted as a digit it would turn -123 into "-,123".
    if (count < 0) digits.insert(0, "-");
    return digits + " " + noun + (count == 1 ? "" : "s");
}

status_line_shown::status_line_shown(const status_facts& facts) {
    // The row has to be saved before the blanks below overwrite it, since the destructor puts
    // these cells back.
    console_get_rect(1, screen_height, screen_width, screen_height, saved_.data());
    // Colour and cursor are put back at the end, so the caller's own output goes on where it was.
    const int colour = console_colour();
    const int cursor_column = console_column();
    const int cursor_row = console_row();
    console_set_colour(label_colour);
    console_goto(1, screen_height);
    for (int cell = 0; cell < screen_width; ++cell) console_put_char(' ');
    int column = first_column;
    if (facts.area_number == -1) {
        column = put(column, "No Area", value_colour);
    } else {
        column = put(column, "File ", label_colour);
        column = put(column, facts.file_name ? facts.file_name : "(none)", value_colour);
        column = put(column + 2, "Area ", label_colour);
        column = put(column, std::to_string(facts.area_number), value_colour);
        if (facts.changed) column = put(column + 2, "Changed", value_colour);
    }
    // The message stands at the right; a long one gives way to the area's facts.
    const std::string& message = status_message();
    // The room starts two cells after the facts: with column 30 it is 79 - 32 + 1 = 48. A
    // 60-character message is cut to 48 and starts at 32; one of 10 starts at 70, and both end at
    // 79.
    const int room = last_column - (column + 2) + 1;
    if (room > 0 && !message.empty()) {
        const std::string shown = message.substr(0, static_cast<size_t>(room));
        put(last_column - static_cast<int>(shown.size()) + 1, shown, value_colour);
    }
    console_set_colour(colour);
    console_goto(cursor_column, cursor_row);
}

status_line_shown::~status_line_shown() {
    console_put_rect(1, screen_height, screen_width, screen_height, saved_.data());
}

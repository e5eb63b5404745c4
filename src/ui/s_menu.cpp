/*
 * Shows one page of a longer text and lets keys or typed characters move a highlight through it.
 * view points at the first shown line within the text and first is that line's number; scrolling
 * changes both together, and the page is worked out from them. The key loop, a template in the
 * header, looks up each key with bound_key and asks typed_line where typed characters lead. Typed
 * characters are forgotten after a pause, timed by a replaceable clock. With a caption, the
 * constructor saves the rows under the window and the destructor puts them back.
 */
#include "ui/s_menu.h"

#include <cctype>
#include <chrono>
#include <cstring>

#include "ui/builder_actions.h"

namespace {

// Cells for two whole rows, as the saved rectangle needs: columns 10 to 19 give 20. A reversed
// range gives 0.
int caption_cells(int left, int right) { return right < left ? 0 : 2 * (right - left + 1); }

}  // namespace

s_menu::s_menu(char* text, int left, int top, int right, int bottom, int frame_colour,
               int text_colour, int hot_colour, const char* caption, int caption_x)
    : menu(text, left, top, right, bottom, frame_colour, text_colour, hot_colour),
      view(text),
      first(0),
      caption(caption),
      caption_x(caption_x),
      text_x(left + 2) {
    if (caption) {
        caption_saved.reset(new screen_cell[caption_cells(left, right)]);
        // Saved before any drawing, because draw_frame writes over these rows.
        console_get_rect(left, bottom + 1, right, bottom + 2, caption_saved.get());
    }
}

s_menu::~s_menu() {
    if (caption_saved) console_put_rect(left, bottom + 1, right, bottom + 2, caption_saved.get());
}

void s_menu::draw_frame() {
    // The plain frame comes first, since the caption box then replaces the characters at its
    // bottom corners.
    textwin::draw_frame();
    if (!caption) return;
    // console_set_colour is still the frame colour.
    console_goto(left, bottom);
    console_put_char(204);
    console_goto(right, bottom);
    console_put_char(185);
    console_goto(left, bottom + 1);
    console_put_char(186);
    console_goto(right, bottom + 1);
    console_put_char(186);
    console_goto(left, bottom + 2);
    console_put_char(200);
    // No goto is needed per column, as each character put moves the cursor on; the corner after
    // the loop relies on this too.
    for (int column = left + 1; column < right; ++column) console_put_char(205);
    console_put_char(188);
    console_set_colour(hot_colour);
    console_goto(caption_x, bottom + 1);
    console_write(caption);
}

void s_menu::draw() {
    draw_frame();
    // This area is one cell larger on every side than the one render_view fills, so the margin
    // around the page is covered as well.
    render_text(" ", left + 1, top + 1, right - 1, bottom - 1);
    render_view();
}

void s_menu::render_view() { render_text(view, text_x, top + 2, right - 2, bottom - 2); }

void s_menu::show_more_marks() {
    // "*MORE*" is six cells wide, so it starts three left of the middle: column 37 for a window
    // from 1 to 79.
    const int more_column = (left + right) / 2 - 3;
    const struct {
        bool visible;
        int row;
        int arrow;
    } marks[] = {{lines_above(), top + 1, 24}, {lines_below(), bottom - 1, 25}};
    for (const auto& mark : marks) {
        // A mark that no longer applies is written over in colour 0; skipping it would leave the
        // old one showing.
        console_set_colour(mark.visible ? hot_colour : 0);
        console_goto(left + 1, mark.row);
        console_put_char(mark.arrow);
        console_goto(right - 1, mark.row);
        console_put_char(mark.arrow);
        console_goto(more_column, mark.row);
        console_write("*MORE*");
    }
}

void s_menu::paint_current(int attribute) {
    if (!on_page(current)) {
        // Starts again from the top of the text and scrolls until the line is first on the page or
        // the last page is full. With 10 lines, a page of 4 and current 8, first stops at 6 and
        // the line is on the third row.
        view = text;
        first = 0;
        while (first != current && lines_below()) scroll_down(1);
        render_view();
        attribute = 15;
    }
    // A line past the end of the list has no row on the page.
    if (on_page(current)) paint_row(top + 2 + current - first, text_x, right - 1, attribute);
}

void s_menu::scroll_up(int lines) {
    for (int i = 0; i < lines && first > 0; ++i) {
        // view - 1 is the line feed ending the previous line; find that line's start.
        char* start = view - 1;
        while (start > text && start[-1] != '\n') --start;
        view = start;
        --first;
    }
}

void s_menu::scroll_down(int lines) {
    // Stops once the last line is on the page: with 10 lines, a page of 4 and first 5, a scroll of
    // 4 moves only one line.
    for (int i = 0; i < lines && lines_below(); ++i) {
        char* line_feed = std::strchr(view, '\n');
        // Leaves view and first in step when the text has no further line, whatever last says.
        if (!line_feed) return;
        view = line_feed + 1;
        ++first;
    }
}

// Order matters to pick_key_help: an entry without words joins the one before it, as End joins
// Home, and an entry with the same name as its neighbour is dropped. Keep such pairs together.
const pick_key pick_keys[] = {
    {extended_key(scan_up), pick_action::up, "previous line"},
    {extended_key(scan_down), pick_action::down, "next line"},
    {extended_key(scan_page_up), pick_action::page_up, "previous page"},
    {extended_key(scan_page_down), pick_action::page_down, "next page"},
    {extended_key(scan_home), pick_action::first_line, "first or last line"},
    {extended_key(scan_end), pick_action::last_line, nullptr},
    {any_digit, pick_action::type, "jump to a vnum", pick_key_use::vnum_jumps},
    {any_letter, pick_action::type, "jump to the next line starting with them",
     pick_key_use::letter_jumps},
    {key_backspace, pick_action::untype, "take back a typed character", pick_key_use::typing},
    {key_enter, pick_action::choose, "choose the line"},
    {key_escape, pick_action::leave, "go back"},
    {'C', pick_action::create, "create a new one", pick_key_use::caption},
    {'c', pick_action::create, "create a new one", pick_key_use::caption},
};
const int pick_key_count = sizeof pick_keys / sizeof pick_keys[0];

namespace {

// Serves both the help window and, through applies, the key lookup, so a jump key is described
// only where it works.
bool used(const pick_key& key, bool with_caption, list_jump jump) {
    switch (key.use) {
        case pick_key_use::always:
            return true;
        case pick_key_use::caption:
            return with_caption;
        case pick_key_use::typing:
            return jump != list_jump::none;
        case pick_key_use::vnum_jumps:
            return jump == list_jump::vnums;
        case pick_key_use::letter_jumps:
            return jump == list_jump::letters;
    }
    return false;
}

std::string pick_key_name(int code) {
    if (code == any_digit) return "digits";
    if (code == any_letter) return "letters";
    return key_name(code);
}

// An empty start matches any text, so run_select calls typed_line only when something is typed.
bool starts_with_ignoring_case(const std::string& text, const std::string& start) {
    if (text.size() < start.size()) return false;
    // The casts matter because tolower is undefined for the negative values a plain char can hold.
    for (size_t at = 0; at < start.size(); ++at)
        if (std::tolower(static_cast<unsigned char>(text[at])) !=
            std::tolower(static_cast<unsigned char>(start[at])))
            return false;
    return true;
}

// The steady clock does not jump when the system time is set, so a pause keeps its true length.
long long steady_milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

milliseconds_clock typing_clock = nullptr;

constexpr const char* typed_label = "Jump to: ";
constexpr size_t most_typed_digits = 5;

}  // namespace

void set_typing_clock(milliseconds_clock clock) { typing_clock = clock; }

long long typing_clock_now() { return typing_clock ? typing_clock() : steady_milliseconds(); }

std::vector<key_help> pick_key_help(bool with_caption, const pick_typing& typing, bool with_find,
                                    bool history_keys) {
    std::vector<key_help> lines;
    for (int at = 0; at < pick_key_count; ++at) {
        const pick_key& key = pick_keys[at];
        if (!used(key, with_caption, typing.jump)) continue;
        const std::string name = pick_key_name(key.code);
        if (!lines.empty() && lines.back().key == name) continue;  // "C" and "c"
        // Needs a line to join, so an entry without words must follow one that is listed under the
        // same conditions.
        if (!key.words) {
            lines.back().key += "/" + name;
            continue;
        }
        const bool enter = key.action == pick_action::choose && typing.enter_words;
        lines.push_back({name, enter ? typing.enter_words : key.words});
    }
    if (with_find) add_find_key_help(lines);
    if (history_keys) add_history_key_help(lines);
    lines.push_back({"F1", "this help"});
    return lines;
}

bool s_menu::applies(const pick_key& key) const {
    // "C" stays bound without a caption, where run_select returns -1 for it, although the help
    // then leaves it out.
    return key.use == pick_key_use::caption || used(key, caption != nullptr, typing.jump);
}

const pick_key* s_menu::bound_key(int key) const {
    // A class of typed keys comes before a single key: where letters jump, "C" is typed.
    const pick_key* single = nullptr;
    // A single match is only remembered until the whole table is searched, so a class wins
    // wherever it stands. With vnum jumps "C" still creates; with letter jumps it is typed, even
    // under a caption.
    for (int at = 0; at < pick_key_count; ++at) {
        const pick_key& entry = pick_keys[at];
        if (!applies(entry)) continue;
        if (entry.code == any_digit && key >= '0' && key <= '9') return &entry;
        // A name begins with a letter; after it anything printable may follow ("cure light").
        if (entry.code == any_letter && key < 127 &&
            (std::isalpha(key) || (!typed.empty() && key >= ' ')))
            return &entry;
        if (entry.code == key && !single) single = &entry;
    }
    return single;
}

size_t s_menu::most_typed() const {
    // At least one character is allowed, however narrow the window; columns 10 to 40 allow 26
    // letters.
    return typing.jump == list_jump::vnums ? most_typed_digits
                                           : static_cast<size_t>(std::max(1, right - left - 4));
}

int s_menu::typed_line() const {
    const int lines = last + 1;
    if (typing.jump == list_jump::vnums) {
        for (int line = 0; line < lines && line < static_cast<int>(typing.vnums.size()); ++line)
            if (starts_with_ignoring_case(typing.vnums[line], typed)) return line;
        return -1;
    }
    // The lines as shown: a line of the text up to its line feed.
    std::vector<std::string> shown;
    // A final line feed leaves start on the terminator, so it adds no empty line, which agrees
    // with count_lines.
    for (const char* start = text; start && *start;) {
        const char* end = std::strchr(start, '\n');
        shown.emplace_back(start, end ? end : start + std::strlen(start));
        start = end ? end + 1 : nullptr;
    }
    // From the second character on, the current line is tried first, so it keeps the highlight
    // while it still matches.
    const int from = typed.size() == 1 ? current + 1 : current;
    for (int step = 0; step < lines; ++step) {
        const int line = (from + step) % lines;
        if (line < static_cast<int>(shown.size()) && starts_with_ignoring_case(shown[line], typed))
            return line;
    }
    return -1;
}

void s_menu::show_typed() {
    if (caption) {
        // The typed text takes the caption's place, padded so that either covers the other.
        const size_t width =
            std::max(std::strlen(caption), std::strlen(typed_label) + most_typed());
        std::string shown = typed.empty() ? caption : typed_label + typed;
        // The cut keeps the box's right edge whole: with caption_x 12 and right 40, at most 28
        // cells are written, ending at column 39.
        shown.resize(std::min<size_t>(width, std::max(0, right - caption_x)), ' ');
        console_set_colour(hot_colour);
        console_goto(caption_x, bottom + 1);
        console_write(shown.c_str());
        return;
    }
    // The bottom row is redrawn before anything is written on it, which wipes a longer text shown
    // earlier; with nothing typed this is all that is needed.
    console_set_colour(frame_colour);
    console_goto(left + 1, bottom);
    for (int column = left + 1; column < right; ++column) console_put_char(205);
    if (typed.empty()) return;
    const std::string shown = " " + std::string(typed_label) + typed + " ";
    console_set_colour(hot_colour);
    console_goto(left + 2, bottom);
    // For columns 10 to 40 at most 27 characters are written, from column 12 to 38, so the corner
    // stays.
    console_write(shown.substr(0, std::max(0, right - left - 3)).c_str());
}

void s_menu::forget_typed() {
    typed.clear();
    show_typed();
}

void s_menu::wait_for_key_or_forget_typed() {
    if (typed.empty()) return;
    // Waits only for what remains of the second: typed at 5000 and now 5300 leaves 700 ms. A key
    // that comes in time is left for the loop to read.
    const long long left_ms = typed_at + typing_forgotten_after_ms - typing_clock_now();
    if (left_ms <= 0 || !console_key_within(static_cast<int>(left_ms))) forget_typed();
}

void s_menu::forget_typed_if_due() {
    // Checked after the key is read but before it is used, so a late character begins a new jump
    // instead of extending the old one.
    if (!typed.empty() && typing_clock_now() - typed_at >= typing_forgotten_after_ms)
        forget_typed();
}

int s_menu::select(int first_line) {
    // Both functions read the members when called, so the loop can change current or first between
    // paints.
    return run_select(
        first_line, [this](int attribute) { paint_current(attribute); }, [this] { render_view(); });
}

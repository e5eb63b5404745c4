#include "ui/s_menu.h"

#include <cstring>

#include "ui/builder_actions.h"

namespace {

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
        console_get_rect(left, bottom + 1, right, bottom + 2, caption_saved.get());
    }
}

s_menu::~s_menu() {
    if (caption_saved) console_put_rect(left, bottom + 1, right, bottom + 2, caption_saved.get());
}

void s_menu::draw_frame() {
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
    for (int column = left + 1; column < right; ++column) console_put_char(205);
    console_put_char(188);
    console_set_colour(hot_colour);
    console_goto(caption_x, bottom + 1);
    console_write(caption);
}

void s_menu::draw() {
    draw_frame();
    render_text(" ", left + 1, top + 1, right - 1, bottom - 1);
    render_view();
}

void s_menu::render_view() { render_text(view, text_x, top + 2, right - 2, bottom - 2); }

void s_menu::show_more_marks() {
    const int more_column = (left + right) / 2 - 3;
    const struct {
        bool visible;
        int row;
        int arrow;
    } marks[] = {{lines_above(), top + 1, 24}, {lines_below(), bottom - 1, 25}};
    for (const auto& mark : marks) {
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
    for (int i = 0; i < lines && lines_below(); ++i) {
        char* line_feed = std::strchr(view, '\n');
        if (!line_feed) return;
        view = line_feed + 1;
        ++first;
    }
}

const pick_key pick_keys[] = {
    {extended_key(scan_up), pick_action::up, "previous line"},
    {extended_key(scan_down), pick_action::down, "next line"},
    {extended_key(scan_page_up), pick_action::page_up, "previous page"},
    {extended_key(scan_page_down), pick_action::page_down, "next page"},
    {key_enter, pick_action::choose, "choose the line"},
    {key_escape, pick_action::leave, "go back"},
    {'C', pick_action::create, "create a new one"},
    {'c', pick_action::create, "create a new one"},
};
const int pick_key_count = sizeof pick_keys / sizeof pick_keys[0];

std::vector<key_help> pick_key_help(bool with_caption, bool with_find, bool history_keys) {
    std::vector<key_help> lines;
    for (int at = 0; at < pick_key_count; ++at) {
        const pick_key& key = pick_keys[at];
        if (key.action == pick_action::create && !with_caption) continue;
        const std::string name = key_name(key.code);
        if (!lines.empty() && lines.back().key == name) continue;  // "C" and "c"
        lines.push_back({name, key.words});
    }
    if (with_find) add_find_key_help(lines);
    if (history_keys) add_history_key_help(lines);
    lines.push_back({"F1", "this help"});
    return lines;
}

int s_menu::select(int first_line) {
    return run_select(
        first_line, [this](int attribute) { paint_current(attribute); }, [this] { render_view(); });
}

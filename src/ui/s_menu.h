// The scrolling pick list: a page of lines from a newline-separated text, moved with
// the arrow and page keys, with "*MORE*" marks when lines lie above or below the page,
// and an optional caption box under the window.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/console.h"
#include "ui/key_help.h"
#include "ui/menu.h"
#include "ui/whole_keys.h"

// What a key does in a pick list.
enum class pick_action { up, down, page_up, page_down, choose, leave, create };

struct pick_key {
    int code;  // as read_whole_key returns it
    pick_action action;
    const char* words;
};

// The keys of every pick list, which run its loop and make its help window ("C" only where a
// caption offers it).
extern const pick_key pick_keys[];
extern const int pick_key_count;
// The help window's lines of a pick list, with or without a caption's "C", with the find
// keys where the list offers the find and the history keys where it takes them.
std::vector<key_help> pick_key_help(bool with_caption, bool with_find = false,
                                    bool history_keys = false);

class s_menu : public menu {
public:
    // With a caption, the two rows under the window are saved for the caption box.
    s_menu(char* text, int left, int top, int right, int bottom, int frame_colour, int text_colour,
           int hot_colour, const char* caption = nullptr, int caption_x = 0);
    ~s_menu();

    void draw();
    // The frame of the window and, with a caption, the caption box joined under it.
    void draw_frame();
    // Highlights line first_line (0 to last, or 0 for an empty list) and runs the
    // keyboard loop. Returns the line chosen with Enter, -1 for Esc (and for Enter on an
    // empty list), and for "C" -2 with a caption, -1 without; pick_find for a find key
    // where the list offers the find, and the history keys as menu's.
    int select(int first_line);

    // Lines on a page: rows top + 2 to bottom - 2.
    int page() const { return bottom - top - 3; }
    bool lines_above() const { return first > 0; }
    bool lines_below() const { return first + page() - 1 < last; }
    bool on_page(int line) const { return first <= line && line < first + page(); }

    // The page from view into columns text_x..right - 2.
    void render_view();
    // The arrows and "*MORE*" at the top and bottom edges, in the hot colour where lines
    // lie beyond the page and in colour 0 (invisible but written) where none do.
    void show_more_marks();
    // Paints the bar row of the current line; a current line off the page is first
    // brought onto it (to the top, or the last page shown whole) and painted with 15.
    void paint_current(int attribute);
    void scroll_up(int lines);
    void scroll_down(int lines);

    char* view;  // start of line first within text
    int16_t first;
    const char* caption;
    int16_t caption_x;
    // Rows bottom + 1 and bottom + 2, columns left..right, saved when a caption is set.
    std::unique_ptr<screen_cell[]> caption_saved;
    int16_t text_x;

protected:
    // The keyboard loop of select, shared with the flag toggle list, which shows its
    // lines its own way: paint(attribute) paints the bar row of the current line and
    // render() shows the page. A template, since the windows have no virtual operations.
    // Returns as select does.
    template <typename paint_fn, typename render_fn>
    int run_select(int first_line, paint_fn paint, render_fn render);
};

template <typename paint_fn, typename render_fn>
int s_menu::run_select(int first_line, paint_fn paint, render_fn render) {
    // The bar is white and a line without it grey, whatever the window's colours.
    constexpr int line_attribute = 7;
    constexpr int bar_attribute = 15;
    paint(line_attribute);
    current = static_cast<int16_t>(first_line);
    paint(bar_attribute);
    for (;;) {
        show_more_marks();
        const int key = read_whole_key();
        if (asks_for_help(key)) {
            show_key_help(pick_key_help(caption != nullptr, offers_find, takes_history_keys),
                          {frame_colour, text_colour, hot_colour});
            continue;
        }
        if (offers_find && is_find_key(key)) return pick_find;
        if (int pick = history_pick(key)) return pick;
        const pick_key* bound = nullptr;
        for (int at = 0; at < pick_key_count && !bound; ++at)
            if (pick_keys[at].code == key) bound = &pick_keys[at];
        if (!bound) continue;
        switch (bound->action) {
            case pick_action::choose:
                return last == -1 ? -1 : current;
            case pick_action::leave:
                return -1;
            case pick_action::create:
                return caption ? -2 : -1;
            case pick_action::up:
                if (current > 0) {
                    paint(line_attribute);
                    if (current == first) {
                        scroll_up(1);
                        render();
                    }
                    --current;
                    paint(bar_attribute);
                }
                break;
            case pick_action::down:
                if (current < last) {
                    paint(line_attribute);
                    if (current == first + page() - 1) {
                        scroll_down(1);
                        render();
                    }
                    ++current;
                    paint(bar_attribute);
                }
                break;
            case pick_action::page_up:
                paint(line_attribute);
                scroll_up(page());
                current = static_cast<int16_t>(std::max(0, current - page()));
                render();
                paint(bar_attribute);
                break;
            case pick_action::page_down:
                paint(line_attribute);
                scroll_down(page());
                current = static_cast<int16_t>(std::min<int>(last, current + page()));
                render();
                paint(bar_attribute);
                break;
        }
    }
}

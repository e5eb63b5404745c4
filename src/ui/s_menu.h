// The scrolling pick list: a page of lines from a newline-separated text, moved with
// the arrow and page keys, with "*MORE*" marks when lines lie above or below the page,
// and an optional caption box under the window.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "ui/editor_results.h"
#include "ui/key_help.h"
#include "ui/menu.h"
#include "ui/whole_keys.h"

// What a key does in a pick list.
enum class pick_action {
    up,
    down,
    page_up,
    page_down,
    first_line,
    last_line,
    choose,
    leave,
    create,
    type,    // a character of the typed jump
    untype,  // Backspace: the last typed character goes
};

// How typed characters move a pick list's highlight.
enum class list_jump {
    none,
    vnums,    // digits: to the first line whose vnum starts with them
    letters,  // letters: to the next line that starts with them, case ignored
};

// Codes of the key table that stand for a class of keys.
constexpr int any_digit = -1;
constexpr int any_letter = -2;

// Where a key of the table applies (and is named in the help window).
enum class pick_key_use { always, caption, typing, vnum_jumps, letter_jumps };

struct pick_key {
    int code;  // as read_whole_key returns it, or any_digit or any_letter
    pick_action action;
    const char* words;  // null: named with the key before it ("Home/End")
    pick_key_use use = pick_key_use::always;
};

// The keys of every pick list, which run its loop and make its help window ("C" only where a
// caption offers it, the typed keys only where typing jumps).
extern const pick_key pick_keys[];
extern const int pick_key_count;

// What a pick list does beyond moving and choosing: how typing jumps, whether Enter may give
// the typed digits themselves, and what Enter is said to do.
struct pick_typing {
    list_jump jump = list_jump::none;
    // With vnum jumps: each line's vnum as text ("" for a line without one, such as "(None)").
    // With letter jumps the lines themselves are matched.
    std::vector<std::string> vnums;
    // With vnum jumps: Enter on typed digits that match no line returns pick_typed.
    bool typed_vnum_chosen = false;
    // The help window's words for Enter; null for "choose the line".
    const char* enter_words = nullptr;
};

// The help window's lines of a pick list, with or without a caption's "C", with the typed
// keys where typing jumps, the find keys where the list offers the find and the history
// keys where it takes them.
std::vector<key_help> pick_key_help(bool with_caption, const pick_typing& typing = {},
                                    bool with_find = false, bool history_keys = false);

// The clock that forgets typed characters a second after the last one: milliseconds from
// any fixed point. Null puts back the steady clock (tests set their own, so none sleeps).
using milliseconds_clock = long long (*)();
void set_typing_clock(milliseconds_clock clock);
long long typing_clock_now();
constexpr long long typing_forgotten_after_ms = 1000;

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
    // empty list), and for "C" -2 with a caption, -1 without (where letters do not jump);
    // with typing.typed_vnum_chosen, pick_typed for Enter on typed digits that match no line
    // (typed holds them); pick_find for a find key where the list offers the find, and the
    // history keys as menu's.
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

    pick_typing typing;
    // What was typed and not yet forgotten; shown in place of the caption, or on the bottom
    // frame row without one.
    std::string typed;

protected:
    // The keyboard loop of select, shared with the flag toggle list, which shows its
    // lines its own way: paint(attribute) paints the bar row of the current line and
    // render() shows the page. A template, since the windows have no virtual operations.
    // Returns as select does.
    template <typename paint_fn, typename render_fn>
    int run_select(int first_line, paint_fn paint, render_fn render);

private:
    const pick_key* bound_key(int key) const;
    bool applies(const pick_key& key) const;
    // A vnum has at most five digits; a typed name need be no longer than the window is wide.
    size_t most_typed() const;
    // The line the typed characters lead to, or -1 when none matches. A letter jump that has
    // just begun looks from the line after the current one, so the same letter again moves on.
    int typed_line() const;
    // Shows what was typed, or puts the caption (or the frame) back when nothing is.
    void show_typed();
    // Forgets what was typed when no key comes within a second of the last character.
    void wait_for_key_or_forget_typed();
    // Forgets what was typed when the key just read came a second or more after it.
    void forget_typed_if_due();
    void forget_typed();
    long long typed_at = 0;
};

template <typename paint_fn, typename render_fn>
int s_menu::run_select(int first_line, paint_fn paint, render_fn render) {
    // The bar is white and a line without it grey, whatever the window's colours.
    constexpr int line_attribute = 7;
    constexpr int bar_attribute = 15;
    paint(line_attribute);
    current = static_cast<int16_t>(first_line);
    paint(bar_attribute);
    typed.clear();
    const auto move_to = [&](int line) {
        if (line < 0 || line > last || line == current) return;
        paint(line_attribute);
        current = static_cast<int16_t>(line);
        paint(bar_attribute);
    };
    for (;;) {
        show_more_marks();
        wait_for_key_or_forget_typed();
        const int key = read_whole_key();
        forget_typed_if_due();
        if (asks_for_help(key)) {
            show_key_help(
                pick_key_help(caption != nullptr, typing, offers_find, takes_history_keys),
                {frame_colour, text_colour, hot_colour});
            continue;
        }
        if (offers_find && is_find_key(key)) return pick_find;
        if (int pick = history_pick(key)) return pick;
        const pick_key* bound = bound_key(key);
        if (!bound) continue;
        switch (bound->action) {
            case pick_action::choose:
                if (typing.typed_vnum_chosen && !typed.empty() && typed_line() < 0)
                    return pick_typed;
                return last == -1 ? -1 : current;
            case pick_action::leave:
                return -1;
            case pick_action::create:
                return caption ? -2 : -1;
            case pick_action::type:
            case pick_action::untype:
                if (bound->action == pick_action::untype) {
                    if (!typed.empty()) typed.pop_back();
                } else if (typed.size() < most_typed()) {
                    typed += static_cast<char>(key);
                }
                typed_at = typing_clock_now();
                if (!typed.empty()) move_to(typed_line());
                show_typed();
                break;
            case pick_action::first_line:
                move_to(0);
                break;
            case pick_action::last_line:
                move_to(last);
                break;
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

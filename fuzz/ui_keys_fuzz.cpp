// The keyboard fuzz target: the input is a key script for one of the toolkit's screens
// (the text editor, the pick list with and without caption, the flag list, the message
// window, the four field inputs, a window form and a list screen) on the in-memory console. Besides
// crashes, overruns and leaks it checks that every window puts back the screen it covered, that an
// edited text never holds a line longer than 79 characters, and that results stay in range. How to
// run it: fuzz/README.md.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "platform/console.h"
#include "platform/memory_console.h"
#include "ui/edit_class.h"
#include "ui/flag_menu.h"
#include "ui/form_fields.h"
#include "ui/list_screen.h"
#include "ui/prompts.h"
#include "ui/s_menu.h"

namespace {

[[noreturn]] void invariant_broken(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void check(bool holds, const char* what) {
    if (!holds) invariant_broken(what);
}

// The first bytes choose the screen and its shape; the rest are keys.
struct fuzz_input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t next() { return at < size ? data[at++] : 0; }
};

// Byte 0 (and 0xE0, as a PC keyboard sends it) starts an extended key, the next byte
// choosing which; every other byte is the ordinary key of that code.
void queue_keys(memory_console& con, fuzz_input& in) {
    static const int scans[] = {scan_home, scan_up,   scan_page_up,   scan_left,   scan_right,
                                scan_end,  scan_down, scan_page_down, scan_delete, scan_other};
    while (in.at < in.size) {
        const uint8_t byte = in.next();
        if (byte == 0 || byte == 0xE0) {
            con.extended(scans[in.next() % (sizeof scans / sizeof scans[0])]);
        } else {
            con.key(byte);
        }
    }
}

// A screen that no window draws, so a cell left behind or not put back shows.
std::vector<screen_cell> paint_background() {
    std::vector<screen_cell> cells(screen_width * screen_height);
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = {static_cast<unsigned char>('!' + i % 90),
                    static_cast<unsigned char>(i % 15 + 1)};
    console_put_rect(1, 1, screen_width, screen_height, cells.data());
    return cells;
}

std::vector<screen_cell> screen_now() {
    std::vector<screen_cell> cells(screen_width * screen_height);
    console_get_rect(1, 1, screen_width, screen_height, cells.data());
    return cells;
}

bool same_cells(const std::vector<screen_cell>& a, const std::vector<screen_cell>& b) {
    return std::memcmp(a.data(), b.data(), a.size() * sizeof(screen_cell)) == 0;
}

// Runs the screen until Esc or the end of the script.
template <typename action>
void until_keys_run_out(action run) {
    try {
        run();
    } catch (const key_script_exhausted&) {
    }
}

// A starting text with short lines, blank lines, a line longer than the editor's width
// with blanks and one without any, so that reading it in already wraps.
std::string starting_text(uint8_t shape) {
    std::string text;
    switch (shape % 4) {
        case 0:
            break;
        case 1:
            text = "A short line.\n\nAnother one after a blank line.";
            break;
        case 2:
            for (int i = 0; i < 40; ++i) {
                text += "line " + std::to_string(i) + " ";
                text += std::string(i * 7 % 120, i % 3 ? 'w' : ' ');
                text += "\n";
            }
            text += std::string(200, 'x');
            break;
        default:  // close to the editor's length limit
            while (text.size() < 11990) text += "words of a very long description ";
            text.resize(11990);
            break;
    }
    return text;
}

void check_edited_text(const edit_class& editor) {
    size_t line_length = 0;
    for (char ch : editor.text) {
        line_length = ch == '\n' ? 0 : line_length + 1;
        check(line_length <= 79, "an edited line is longer than 79 characters");
    }
    check(editor.text.find('~') == std::string::npos, "a \"~\" was typed into the text");
    check(editor.cursor <= editor.text.size(), "the cursor is past the end of the text");
    check(editor.view_offset == 0 || editor.text[editor.view_offset - 1] == '\n',
          "the view does not start at a line");
    check(editor.row >= 10 && editor.row < editor.bottom_row, "the cursor is off the text area");
    check(editor.column >= 1 && editor.column <= 80, "the cursor column is off the screen");
}

void fuzz_editor(memory_console& con, fuzz_input& in, int max_lines) {
    const std::string given = starting_text(in.next());
    queue_keys(con, in);
    {
        edit_class editor(given.c_str(), max_lines, " Editting Fuzzed Text...");
        std::string result;
        bool returned = false;
        until_keys_run_out([&] {
            result = editor.run();
            returned = true;
        });
        check_edited_text(editor);
        if (returned)
            check(editor.text == result || given == result,
                  "the returned text is not the edited one");
    }
}

void fuzz_edit_text(memory_console& con, fuzz_input& in) {
    const std::string given = starting_text(in.next());
    queue_keys(con, in);
    until_keys_run_out([&] {
        std::string result = edit_text(given.c_str(), 1, "Name");
        check(result.find('\n') == std::string::npos, "a one-line field returned a line feed");
    });
}

// Lines of many lengths, some with "~" marks, some longer than the window is wide.
std::string generated_list(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        if (i) text += '\n';
        text += "#" + std::to_string(i) + ": ";
        if (i % 5 == 1) text += "~H~ot ";
        text += std::string(i * 13 % 50, 'a' + i % 26);
    }
    return text;
}

void fuzz_pick_list(memory_console& con, fuzz_input& in, bool with_caption) {
    const int lines = in.next() % 64;
    const int first_line = lines ? in.next() % lines : 0;
    queue_keys(con, in);
    std::string text = generated_list(lines);
    {
        s_menu list(&text[0], 21, 6, 59, 20, 4, 7, 12,
                    with_caption ? "Pick a Fuzzed Record" : nullptr, 30);
        list.draw();
        int result = -1;
        until_keys_run_out([&] { result = list.select(first_line); });
        check(result >= (with_caption ? -2 : -1) && result <= list.last,
              "pick list result out of range");
        check(list.on_page(list.current) || list.last < 0, "the highlighted line is off the page");
        // Page Down on an empty list leaves current at last (-1), which no key can act on.
        check(list.last < 0 || (list.current >= 0 && list.current <= list.last),
              "the highlighted line is not a line of the list");
    }
}

void fuzz_flag_list(memory_console& con, fuzz_input& in) {
    const int lines = in.next() % 40 + 1;
    const int first_line = in.next() % lines;
    queue_keys(con, in);
    std::string text = generated_list(lines);
    std::string marks;
    for (int i = 0; i < lines; ++i) marks += std::string(1, i % 3 ? ' ' : '\xFB') + "\n";
    const std::string marks_before = marks;
    {
        flag_menu flags(&text[0], &marks[0], 10, 4, 50, 20, 3, 7, 11);
        flags.draw();
        int result = -1;
        until_keys_run_out([&] { result = flags.select(first_line); });
        check(result >= -1 && result < lines, "flag list result out of range");
        for (int i = 0; i < lines; ++i) {
            const bool toggled = marks[2 * i] != marks_before[2 * i];
            check(toggled == (i == result), "a mark changed that was not chosen");
        }
        check(marks.size() == marks_before.size(), "the mark column changed its length");
    }
}

void fuzz_message_box(memory_console& con, fuzz_input& in) {
    queue_keys(con, in);
    until_keys_run_out([] { message_box("\n   Save Current Area First(Y/N)?"); });
}

long power_of_ten(int exponent) {
    long value = 1;
    while (exponent-- > 0) value *= 10;
    return value;
}

// The field inputs write only their own row, from the column to the end of the field.
void check_only_field_written(const std::vector<screen_cell>& before, int column, int row,
                              int last) {
    const std::vector<screen_cell> after = screen_now();
    for (int r = 1; r <= screen_height; ++r) {
        for (int c = 1; c <= screen_width; ++c) {
            if (r == row && c >= column && c <= last) continue;
            const size_t i = (r - 1) * screen_width + (c - 1);
            check(std::memcmp(&before[i], &after[i], sizeof(screen_cell)) == 0,
                  "a field input wrote outside its field");
        }
    }
}

void fuzz_field_input(memory_console& con, fuzz_input& in, int kind) {
    const uint8_t shape = in.next();
    const int width = kind == 0 ? shape % 28 : shape % 9 + 1;
    const int column = 1 + in.next() % (screen_width - width - 2);
    const int row = 1 + in.next() % screen_height;
    queue_keys(con, in);
    const std::vector<screen_cell> before = screen_now();
    bool returned = false;
    until_keys_run_out([&] {
        switch (kind) {
            case 0: {
                std::string result =
                    input_text(column, row, std::string(width / 2, 'k').c_str(), width);
                check(result.size() <= static_cast<size_t>(std::max(width, 1)),
                      "a text field holds more than its maximum");
                check(result.find('~') == std::string::npos, "a \"~\" was typed into a text field");
                break;
            }
            case 1: {
                // Room for a "-" also lets an unsigned number take one digit more.
                const long value = input_signed(column, row, 17, width);
                check(width > 3 || value == 17 ||
                          (value > -power_of_ten(width) && value < power_of_ten(width + 1)),
                      "a signed number has more digits than allowed");
                break;
            }
            case 2: {
                const long value = input_number(column, row, 17, width);
                check(width > 4 || value == 17 || value < power_of_ten(width),
                      "a number has more digits than allowed");
                break;
            }
            default: {
                const long value = input_long(column, row, 17, width);
                check(width > 9 || value == 17 || value < power_of_ten(width),
                      "a long number has more digits than allowed");
                break;
            }
        }
        returned = true;
    });
    const int field_end = column + width + (kind == 1 ? 2 : 1);
    check_only_field_written(before, column, row, field_end);
    check(!returned || !console_cursor_visible(), "the cursor stays shown after the input");
}

// A made-up record for the window form.
struct form_record {
    ~form_record() { free_string(name); }
    char* name = nullptr;
    int16_t count = 3, bonus = 0, tame = 0, size = 7;
    uint32_t cost = 10;
};

void fuzz_window_form(memory_console& con, fuzz_input& in) {
    form_record r;
    const uint8_t refusals = in.next() % 4;  // how often leaving is refused first
    queue_keys(con, in);
    int refused = 0;
    form f;
    f.window = form_window{
        20, 6, 60, 14, {8, 7, 15}, "~1~. Name:\n~2~. Count:\n~3~. Bonus:\n~4~. Tame?\n~5~. Size:"};
    f.fields = {typed_text_field("1", {32, 8, 58}, r.name, 20),
                number_field("2", {33, 9, 58}, r.count, 3),
                signed_field("3", {33, 10, 58}, r.bonus, 4, -1000, 1000),
                yes_no_field("4Tt", {32, 11, 58}, r.tame),
                cycle_field("5", {32, 12, 58}, r.size, {"Small", "Large"}, "Odd"),
                long_field({extended_key(scan_home)}, {40, 13, 58}, r.cost, 7)};
    f.leave_keys = {{"\x1b*", 0, [&] { return refused++ >= refusals; }}};
    until_keys_run_out([&] { run_form(f); });
    check(r.bonus >= -1000 && r.bonus <= 1000, "a clamped number left its range");
    check(r.size == 7 || r.size == 0 || r.size == 1, "a cycle left its values");
    check(r.tame == 0 || r.tame == 1, "a toggle holds another value");
    check(!r.name || std::strlen(r.name) <= 20, "a text field holds more than its maximum");
}

struct listed {
    int id;
};

void fuzz_list_screen(memory_console& con, fuzz_input& in) {
    std::vector<std::unique_ptr<listed>> records;
    for (int i = in.next() % 30; i > 0; --i) records.push_back(std::make_unique<listed>(listed{i}));
    const uint8_t results_seed = in.next();
    queue_keys(con, in);
    int edits = 0;
    auto is_listed = [&](const listed& l) {
        for (const auto& r : records)
            if (r.get() == &l) return true;
        return false;
    };
    list_screen<listed> screen;
    screen.window = {21, 6, 59, 20, {4, 7, 12}, "Press 'C' to Create", 26};
    screen.records = [&] {
        std::vector<listed*> shown;
        for (const auto& r : records) shown.push_back(r.get());
        return shown;
    };
    screen.line = [](const listed& l) { return "#" + std::to_string(l.id) + ": a\nline"; };
    screen.create = [&]() -> listed* {
        if (records.size() >= 200) return nullptr;
        records.push_back(std::make_unique<listed>(listed{-1}));
        return records.back().get();
    };
    screen.edit = [&](listed& l) {
        check(is_listed(l), "the editor was given a record that is not in the list");
        return (results_seed + edits++) % 3 - 1;  // delete, leave or copy
    };
    screen.remove = [&](listed& l) {
        for (auto it = records.begin(); it != records.end(); ++it)
            if (it->get() == &l) {
                records.erase(it);
                return;
            }
    };
    screen.copy = [&](listed& l) {
        if (records.size() < 200) records.push_back(std::make_unique<listed>(listed{l.id}));
    };
    screen.removal_moves_up = results_seed & 1;
    until_keys_run_out([&] { run_list_screen(screen); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    memory_console con;
    const std::vector<screen_cell> background = paint_background();
    fuzz_input in{data, size};
    const int screen = in.next() % 13;
    switch (screen) {
        case 0:
            fuzz_editor(con, in, 1);
            break;
        case 1:
            fuzz_editor(con, in, 100);
            break;
        case 2:
            fuzz_edit_text(con, in);
            break;
        case 3:
            fuzz_pick_list(con, in, false);
            break;
        case 4:
            fuzz_pick_list(con, in, true);
            break;
        case 5:
            fuzz_flag_list(con, in);
            break;
        case 6:
            fuzz_message_box(con, in);
            break;
        case 11:
            fuzz_window_form(con, in);
            break;
        case 12:
            fuzz_list_screen(con, in);
            break;
        default:
            fuzz_field_input(con, in, screen - 7);
            break;
    }
    // The field inputs draw in place; every window puts back what it covered.
    if (screen < 7 || screen > 10)
        check(same_cells(background, screen_now()), "the screen was not restored");
    return 0;
}

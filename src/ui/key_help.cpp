/*
 * Lays out a list of keys and their meanings as one or two columns of text and shows it in a
 * centred window. The layout yields both the rows and the cells where the keys stand, so the
 * window can draw plain text first and then colour the keys over it. key_help_text and
 * show_key_help share that layout, which keeps the text and the coloured cells in step. The
 * remaining functions recognise the help key and turn key codes into names.
 */
#include "ui/key_help.h"

#include <algorithm>
#include <cctype>

#include "platform/console.h"
#include "ui/textwin.h"
#include "ui/whole_keys.h"

namespace {

// Inside the frame and its one-cell margin: the screen less four columns and four rows.
constexpr int widest_text = screen_width - 4;
constexpr int most_rows = screen_height - 4;
constexpr int column_gap = 2;

size_t widest_key(const std::vector<key_help>& lines) {
    size_t widest = 0;
    for (const key_help& line : lines) widest = std::max(widest, line.key.size());
    return widest;
}

// One line as shown, without its marks: the key padded to the keys' width, then the words.
std::string plain_line(const key_help& line, size_t key_width) {
    // key_width must be at least the key's own length, as the subtraction is unsigned; widest_key
    // over the same list ensures it. With a width of 5, "Esc" gets four blanks and its words start
    // at offset 7.
    return line.key + std::string(key_width - line.key.size() + 2, ' ') + line.words;
}

}  // namespace

bool is_f1(int whole_key) { return whole_key == extended_key(scan_f1); }

bool asks_for_help(int whole_key, bool question_mark_bound) {
    return is_f1(whole_key) || (whole_key == '?' && !question_mark_bound);
}

std::string key_name(int whole_key) {
    switch (whole_key) {
        case key_escape:
            return "Esc";
        case key_enter:
            return "Enter";
        case key_backspace:
            return "Backspace";
        case key_ctrl_f:
            return "Ctrl-F";
        case extended_key(scan_up):
            return "Up";
        case extended_key(scan_down):
            return "Down";
        case extended_key(scan_left):
            return "Left";
        case extended_key(scan_right):
            return "Right";
        case extended_key(scan_page_up):
            return "PgUp";
        case extended_key(scan_page_down):
            return "PgDn";
        case extended_key(scan_home):
            return "Home";
        case extended_key(scan_end):
            return "End";
        case extended_key(scan_delete):
            return "Del";
        case extended_key(scan_f1):
            return "F1";
        default:
            // A space is left out because it would be invisible as a name; it comes out as "Key
            // 32".
            if (whole_key > ' ' && whole_key < 127)
                return std::string(1, static_cast<char>(std::toupper(whole_key)));
            return "Key " + std::to_string(whole_key);
    }
}

namespace {

// Where a key stands in the laid-out text, to be painted in the hot-key colour.
struct key_cells {
    // Row and column count from 0 at the first character of the text, not from the screen's
    // corner.
    int row;
    int column;
    int width;
};

struct help_layout {
    std::vector<std::string> rows;
    std::vector<key_cells> keys;
};

help_layout lay_out(const std::vector<key_help>& lines) {
    const size_t key_width = widest_key(lines);
    size_t widest = 0;
    for (const key_help& line : lines)
        widest = std::max(widest, plain_line(line, key_width).size());
    const bool one_column = lines.size() <= static_cast<size_t>(most_rows);
    // Rounded up so that two columns are enough: 45 lines split into 23 and 22, whereas 22 to a
    // column would leave one line for a third.
    const size_t per_column = one_column ? lines.size() : (lines.size() + 1) / 2;
    // Longer lines are cut at this width, which lets two columns and the gap fit within
    // widest_text.
    const size_t column_width =
        std::min<size_t>(widest, one_column ? widest_text : (widest_text - column_gap) / 2);
    help_layout layout;
    for (size_t row = 0; row < per_column; ++row) {
        std::string text;
        // Lines run down the columns, so one row takes entries per_column apart: of 45 lines, row
        // 0 holds 0 and 23, and row 22 holds only 22.
        for (size_t at = row; at < lines.size(); at += per_column) {
            if (at != row) text += std::string(column_gap, ' ');
            std::string plain = plain_line(lines[at], key_width).substr(0, column_width);
            // Recorded before the line is appended, while text.size() is still the column where it
            // starts. The width is limited to what the cut left of the key.
            layout.keys.push_back({static_cast<int>(row), static_cast<int>(text.size()),
                                   static_cast<int>(std::min(lines[at].key.size(), plain.size()))});
            // Padding is added only when another column follows, to line that one up.
            if (at + per_column < lines.size()) plain.resize(column_width, ' ');
            text += plain;
        }
        layout.rows.push_back(text);
    }
    return layout;
}

}  // namespace

std::string key_help_text(const std::vector<key_help>& lines) {
    std::string text;
    for (const std::string& row : lay_out(lines).rows) {
        // An empty text means the first row, since a laid-out row holds at least the two blanks
        // after its key.
        if (!text.empty()) text += '\n';
        text += row;
    }
    return text;
}

void show_key_help(const std::vector<key_help>& lines, colour_set colours) {
    const help_layout layout = lay_out(lines);
    std::string text = key_help_text(lines);
    int widest = 0;
    for (const std::string& row : layout.rows)
        widest = std::max(widest, static_cast<int>(row.size()));
    // An empty list still gets a window with one blank row.
    const int rows = std::max<int>(1, static_cast<int>(layout.rows.size()));
    // Columns count from 1. On an 80-column screen a text 30 wide gives left 24 and right 57, with
    // 23 columns free on either side.
    const int left = (screen_width - (widest + 4)) / 2 + 1;
    const int top = (screen_height - (rows + 4)) / 2 + 1;
    // No "~" marks in the text: a key such as "Esc" is painted whole afterwards.
    textwin window(&text[0], left, top, left + widest + 3, top + rows + 3, colours.frame,
                   colours.text, colours.hot);
    window.draw();
    // Must follow draw(), which would paint over the colours. The offset of 2 skips the frame and
    // margin; the end column is inclusive, hence 1 there.
    for (const key_cells& key : layout.keys)
        if (key.width > 0)
            window.paint_row(top + 2 + key.row, left + 2 + key.column,
                             left + 1 + key.column + key.width, colours.hot);
    // Reading the key whole keeps the second half of an extended key from reaching the screen
    // underneath as a key of its own.
    read_whole_key();
}

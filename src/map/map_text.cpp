/*
 * Draws one panel of a laid-out map, or a window of its cells, as lines of characters. Labels go
 * onto a fixed canvas of blanks first, then the links between neighbouring cells, and the canvas
 * is finally trimmed into the result. The caller's test decides which doors show as closed. For a
 * whole area, each panel is drawn in full under its own heading and the legend follows at the end.
 */
#include "map/map_text.h"

#include <string>

#include "model/room_class.h"

namespace {

// The room's vnum (a stub's in brackets) with its marks; at most 8 characters.
std::string node_label(const map_node& node) {
    // A moved room 12345 with exits up and down gives "*12345^v", the full 8 characters; int16_t
    // allows no more than five digits.
    std::string label = node.moved ? "*" : "";
    std::string vnum = std::to_string(node.vnum);
    label += node.room ? vnum : "(" + vnum + ")";
    if (node.up) label += '^';
    if (node.down) label += 'v';
    return label;
}

// Lines of equal width, written by position. Characters that fall outside are dropped, so callers
// needn't clip their text.
class text_canvas {
public:
    text_canvas(int width, int height) : lines_(height, std::string(width, ' ')) {}

    void put(int column, int line, const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i) put(column + (int)i, line, text[i]);
    }
    void put(int column, int line, char c) {
        if (line >= 0 && line < (int)lines_.size() && column >= 0 &&
            column < (int)lines_[line].size())
            lines_[line][column] = c;
    }

    std::vector<std::string> take() {
        // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased. Empty lines are then dropped from the bottom only, which keeps the
        // line numbers of the others.
        for (std::string& line : lines_) line.erase(line.find_last_not_of(' ') + 1);
        while (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
        // Leaves the canvas empty; it is finished after this.
        return std::move(lines_);
    }

private:
    std::vector<std::string> lines_;
};

// The window's far edges are excluded: first_column 2 with 3 columns holds columns 2, 3 and 4.
bool in_window(const map_node& node, const cell_window& window) {
    return node.column >= window.first_column &&
           node.column < window.first_column + window.columns && node.row >= window.first_row &&
           node.row < window.first_row + window.rows;
}

// The exit line between a node and its east neighbour: dashes from after the west label up
// to the blank before the east one, an arrow at the end the exit goes to, the door between.
std::string east_west_line(int label_length, bool eastward_only, bool westward_only, char door) {
    // The 2 stands for the blank after the west label and the one before the east label.
    int length = text_cell_width - 2 - label_length;
    // A long label still gets one character of line; without this a negative length would turn
    // into a huge string size.
    if (length < 1) length = 1;
    std::string line(length, '-');
    if (eastward_only) line[length - 1] = '>';
    if (westward_only) line[0] = '<';
    // The middle is rounded away from the arrow. With length 2, a line to the east has its arrow
    // at 1 and the door at 0, a line to the west its arrow at 0 and the door at 1.
    if (door) line[westward_only ? length / 2 : (length - 1) / 2] = door;
    return line;
}

}  // namespace

// The last cell needs 3 columns fewer than a full one, so n cells fit once width reaches n *
// text_cell_width - 3.
int text_cells_across(int width) { return (width - (text_cell_width - 3)) / text_cell_width + 1; }

// The last row needs only its label line, so n rows fit in (n - 1) * text_cell_height + 1 lines.
int text_cells_down(int height) { return (height - 1) / text_cell_height + 1; }

// marked_node is an index into map.nodes, or -1 for none. The marked fields of the result are set
// only when that node is in this panel and window; otherwise they keep their initial values.
text_map draw_map_text(const area_map& map, int panel, const cell_window& window, int marked_node,
                       const closed_door_test& closed) {
    text_canvas canvas(window.columns * text_cell_width, window.rows * text_cell_height);
    text_map drawn;
    auto column_of = [&](const map_node& node) {
        return (node.column - window.first_column) * text_cell_width;
    };
    auto line_of = [&](const map_node& node) {
        return (node.row - window.first_row) * text_cell_height;
    };
    for (int index = 0; index < (int)map.nodes.size(); ++index) {
        const map_node& node = map.nodes[index];
        // Columns and rows start from 0 in each panel, so nodes of different panels can share a
        // cell; the panel has to be compared too.
        if (node.panel != panel || !in_window(node, window)) continue;
        std::string label = node_label(node);
        canvas.put(column_of(node), line_of(node), label);
        if (index == marked_node) {
            // Counted on the canvas, from the window's corner, so the caller can find the label in
            // the returned lines.
            drawn.marked_line = line_of(node);
            drawn.marked_column = column_of(node);
            drawn.marked_length = (int)label.size();
        }
    }
    for (const map_link& link : map.links) {
        const map_node& from = map.nodes[link.from];
        const map_node& to = map.nodes[link.to];
        // Links to rooms that are not beside are left out of the text, and so is a line with
        // either end outside the window.
        if (!link.beside || from.panel != panel || !in_window(from, window) ||
            !in_window(to, window))
            continue;
        // One closed side is enough. The far side is asked only when its opposite exit leads back
        // here, since otherwise that exit isn't part of this link.
        bool is_closed =
            link.door && ((from.room && closed(from.room, link.direction)) ||
                          (link.backward && closed(to.room, opposite_direction(link.direction))));
        // 0 means no door, and both the horizontal and the vertical drawing test it that way.
        char door = link.door ? (is_closed ? '#' : '+') : 0;
        // A stub's exit has no way back to show.
        bool one_way = link.is_one_way() && to.room;
        // West and north: the line belongs to the other node's cell.
        bool from_first = link.direction == 1 || link.direction == 2;
        // The western or northern node of the two, whose cell holds the line: for a link going
        // west, that is to.
        const map_node& first = from_first ? from : to;
        bool away_only = one_way && from_first;  // east or south only
        bool back_only = one_way && !from_first;
        if (link.direction == 1 || link.direction == 3) {
            // Lines start one blank after the label, whose length varies with the digits and
            // marks.
            int label_length = (int)node_label(first).size();
            canvas.put(column_of(first) + label_length + 1, line_of(first),
                       east_west_line(label_length, away_only, back_only, door));
        } else {
            char line = away_only ? 'v' : back_only ? '^' : '|';
            int column = column_of(first) + 1;
            // Only one character stands between two rows, so a door takes the line's place and a
            // one-way arrow moves one column to its right.
            if (door) {
                canvas.put(column, line_of(first) + 1, door);
                if (one_way) canvas.put(column + 1, line_of(first) + 1, line);
            } else {
                canvas.put(column, line_of(first) + 1, line);
            }
        }
    }
    drawn.lines = canvas.take();
    return drawn;
}

// Explains the signs put by node_label, east_west_line and draw_map_text; a sign changed there has
// to change here too.
const char* const map_text_legend =
    "^ up  v down  --> one-way  + door  # closed  * not on its cell  (n) other area";

std::string area_map_text(const area_map& map) {
    std::string text;
    // An area drawn from its file has no door state to ask for, so its doors all show as "+".
    auto no_door_closed = [](const room_class*, int) { return false; };
    for (int p = 0; p < (int)map.panels.size(); ++p) {
        const map_panel& panel = map.panels[p];
        if (p > 0) text += '\n';
        text +=
            "Part " + std::to_string(panel.part) + ", level " + std::to_string(panel.level) + ":\n";
        // The window covers the whole panel, and -1 matches no node index, so nothing is marked.
        text_map drawn =
            draw_map_text(map, p, {0, 0, panel.columns, panel.rows}, -1, no_door_closed);
        for (const std::string& line : drawn.lines) text += line + '\n';
    }
    text += '\n';
    text += map_text_legend;
    text += '\n';
    return text;
}

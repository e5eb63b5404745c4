/*
 * Draws a laid-out area as one SVG string, built by appending elements in painting order. The
 * writer first gives each panel a pixel origin and so learns the picture's size, which the opening
 * tag needs before anything is drawn. After that, panels, links and nodes are written in turn, and
 * each finds its place from its panel's origin and its column and row. Text from the area is
 * converted from code page 437 to UTF-8 and escaped on the way in.
 */
#include "map/map_svg.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "model/room_class.h"
#include "platform/cp437.h"

namespace {

// The grid in pixels: a box in the top-left corner of each cell, the rest of the cell for
// the exit lines.
constexpr int cell_width = 150;
constexpr int cell_height = 72;
// Boxes leave gaps of 30 pixels between columns (150 - 120) and 28 between rows (72 - 44). Bent
// lines run in these gaps, so bend has to stay smaller than both.
constexpr int box_width = 120;
constexpr int box_height = 44;
constexpr int panel_padding = 16;
constexpr int caption_height = 22;
constexpr int panel_gap = 24;
// Panels go left to right, in rows no wider than this (or the widest panel).
constexpr int row_width = 2400;
// How far a bent line leaves a box before it turns.
constexpr int bend = 14;
// The title's characters in a box, at the monospace font's width.
constexpr size_t title_characters = 18;

// Indexed by direction: 0 north, 1 east, 2 south, 3 west. Pixel y grows downward, so north is -1
// in row_step.
constexpr int column_step[] = {0, 1, 0, -1};
constexpr int row_step[] = {-1, 0, 1, 0};

// Handles code points up to U+FFFF, in at most three bytes.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += (char)c;
    } else if (c < 0x800) {
        // U+00E9, for example, becomes C3 A9: E9 >> 6 is 3, and E9 & 3F is 29.
        out += (char)(0xC0 | (c >> 6));
        out += (char)(0x80 | (c & 0x3F));
    } else {
        out += (char)(0xE0 | (c >> 12));
        out += (char)(0x80 | ((c >> 6) & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    }
}

// The text as XML character data: the area's bytes are code page 437, as the editor shows
// them, so every byte becomes a character XML allows.
std::string xml_text(const std::string& text) {
    std::string out;
    // Read as unsigned char, since a plain char may be signed and would make bytes from 0x80 up
    // negative.
    for (unsigned char byte : text) {
        switch (byte) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                append_utf8(out, cp437_glyph(byte));
        }
    }
    return out;
}

// The title as it fits a box: its first line, cut with "..." when too long.
std::string box_title(const room_class* room) {
    // Works on the raw bytes, where one byte is one character. It has to run before xml_text: a
    // cut made afterwards could split an entity or a UTF-8 sequence.
    std::string title = text_or_empty(room->title);
    title = title.substr(0, title.find_first_of("\r\n"));
    // A title of 19 characters keeps its first 15 and gets "...", 18 in all; one of exactly 18
    // stays whole.
    if (title.size() > title_characters) title = title.substr(0, title_characters - 3) + "...";
    return title;
}

// Pixels from the picture's top-left corner, y growing downward.
struct point {
    int x;
    int y;
};

// Serves for one picture: write() moves the finished string out, so it is to be called once. The
// writer keeps only a reference to the map, which must live as long as it does.
class svg_writer {
public:
    // origins_ already has one entry for each panel when place_panels runs, and width_ and height_
    // have their starting values, because members are initialised before the constructor's body.
    explicit svg_writer(const area_map& map) : map_(map), origins_(map.panels.size()) {
        place_panels();
    }

    std::string write(const std::string& title) {
        out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                std::to_string(width_) + "\" height=\"" + std::to_string(height_) +
                "\" viewBox=\"0 0 " + std::to_string(width_) + " " + std::to_string(height_) +
                "\">\n";
        out_ += "<title>" + xml_text(title) + "</title>\n";
        // The marker's refX of 10 is the tip of the arrow's path, so the tip touches the side of
        // the box instead of running past the line's end.
        out_ +=
            "<style type=\"text/css\">\n"
            "text { font-family: monospace; font-size: 10px; fill: #222; }\n"
            ".caption { font-size: 13px; font-weight: bold; }\n"
            ".vnum { font-size: 12px; font-weight: bold; }\n"
            ".panel { fill: #f4f4f0; stroke: #bbb; }\n"
            ".room { fill: #fff; stroke: #333; stroke-width: 1.5; }\n"
            ".exit, .stub { stroke: #333; stroke-width: 1.5; fill: none; }\n"
            ".bent { stroke-dasharray: 5,4; }\n"
            ".stub { stroke: #a33; }\n"
            ".door { fill: #c80; stroke: #333; }\n"
            ".elsewhere { fill: #a33; }\n"
            "</style>\n"
            "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" "
            "markerWidth=\"8\" markerHeight=\"8\" orient=\"auto\">"
            "<path d=\"M0,0 L10,5 L0,10 z\" fill=\"#333\"/></marker></defs>\n";
        out_ += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width_) + "\" height=\"" +
                std::to_string(height_) + "\" fill=\"#fff\"/>\n";
        // SVG paints later elements over earlier ones: panels go first as background, then lines,
        // then boxes, so that a box covers a line crossing it.
        for (size_t p = 0; p < map_.panels.size(); ++p) write_panel(p);
        for (const map_link& link : map_.links) write_link(link);
        for (const map_node& node : map_.nodes) write_node(node);
        out_ += "</svg>\n";
        // A member isn't moved by a plain return; without std::move the whole picture would be
        // copied.
        return std::move(out_);
    }

private:
    // The last column counts only its box, not the gap after it: three columns take 2 * 16 + 2 *
    // 150 + 120 = 452 pixels.
    static int panel_width(const map_panel& panel) {
        return 2 * panel_padding + (panel.columns - 1) * cell_width + box_width;
    }
    // Counted like the width, with the caption on top: two rows take 22 + 32 + 72 + 44 = 170
    // pixels.
    static int panel_height(const map_panel& panel) {
        return caption_height + 2 * panel_padding + (panel.rows - 1) * cell_height + box_height;
    }

    // Fills origins_ in panel order and grows width_ and height_ to hold each panel plus a gap at
    // the right and bottom.
    void place_panels() {
        int widest = row_width;
        for (const map_panel& panel : map_.panels) widest = std::max(widest, panel_width(panel));
        int x = panel_gap, y = panel_gap, row_height = 0;
        for (size_t p = 0; p < map_.panels.size(); ++p) {
            const map_panel& panel = map_.panels[p];
            // Rows start one gap in, hence the gap on the right side too. Two panels of ten
            // columns are 1502 wide each: the second would start at 1550 and end at 3052, past
            // 2424, so it opens a new row.
            if (x > panel_gap && x + panel_width(panel) > widest + panel_gap) {
                x = panel_gap;
                y += row_height + panel_gap;
                row_height = 0;
            }
            origins_[p] = {x, y};
            width_ = std::max(width_, x + panel_width(panel) + panel_gap);
            // The tallest panel so far decides where the next row starts, so panels of unequal
            // height don't overlap.
            row_height = std::max(row_height, panel_height(panel));
            height_ = std::max(height_, y + row_height + panel_gap);
            x += panel_width(panel) + panel_gap;
        }
    }

    // For a panel at (24, 24), the node in column 2, row 1 has its corner at (24 + 16 + 300, 24 +
    // 22 + 16 + 72) = (340, 134).
    point box_corner(const map_node& node) const {
        point origin = origins_[node.panel];
        return {origin.x + panel_padding + node.column * cell_width,
                origin.y + caption_height + panel_padding + node.row * cell_height};
    }

    // The middle of the box's side that faces the direction.
    point side(const map_node& node, int direction) const {
        // One of the two steps is 0, which leaves that coordinate in the middle: east gives
        // (corner.x + 120, corner.y + 22).
        point corner = box_corner(node);
        return {corner.x + box_width / 2 + column_step[direction] * box_width / 2,
                corner.y + box_height / 2 + row_step[direction] * box_height / 2};
    }

    static std::string xy(point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

    void write_panel(size_t p) {
        const map_panel& panel = map_.panels[p];
        point origin = origins_[p];
        out_ += "<rect class=\"panel\" x=\"" + std::to_string(origin.x) + "\" y=\"" +
                std::to_string(origin.y) + "\" width=\"" + std::to_string(panel_width(panel)) +
                "\" height=\"" + std::to_string(panel_height(panel)) + "\"/>\n";
        // A text's y is its baseline, so the caption stands just above the padding over the first
        // row of boxes.
        out_ += "<text class=\"caption\" x=\"" + std::to_string(origin.x + panel_padding) +
                "\" y=\"" + std::to_string(origin.y + caption_height) + "\">Part " +
                std::to_string(panel.part) + ", level " + std::to_string(panel.level) + "</text>\n";
    }

    // The corners of a line to a room that is not beside: out of the box into the gap
    // between cells, along the gaps (where no box stands) to the gap beside the other box.
    void bend_round_boxes(const map_node& from, const map_node& to, int direction,
                          std::vector<point>& points) const {
        // Expects points to hold the start already and adds four more; the caller adds the end,
        // which makes six.
        int back = opposite_direction(direction);
        point start = points[0], end = side(to, back), corner = box_corner(from);
        point out{start.x + column_step[direction] * bend, start.y + row_step[direction] * bend};
        point in{end.x + column_step[back] * bend, end.y + row_step[back] * bend};
        points.push_back(out);
        if (row_step[direction] != 0) {
            // Along the gap between rows to the gap east of the box, then along that one.
            int lane = corner.x + box_width + (cell_width - box_width) / 2;
            points.push_back({lane, out.y});
            points.push_back({lane, in.y});
        } else {
            // The lane runs 14 pixels below the box, the middle of the 28 pixel gap. With the
            // box's corner at (0, 0) and an exit east, the line goes (120, 22), (134, 22), (134,
            // 58), then along y = 58 to the other box's gap.
            int lane = corner.y + box_height + (cell_height - box_height) / 2;
            points.push_back({out.x, lane});
            points.push_back({in.x, lane});
        }
        points.push_back(in);
    }

    void write_link(const map_link& link) {
        const map_node& from = map_.nodes[link.from];
        const map_node& to = map_.nodes[link.to];
        bool stub = to.room == nullptr;
        // A stub has no exit back inside the area and would count as one-way, so it is left out
        // and gets no arrow head.
        bool one_way = link.is_one_way() && !stub;
        // The line is drawn the way the exit goes, so the arrow head points along it.
        bool reversed = one_way && !link.forward;
        // The side of to that faces from: an exit east leaves from's east side and enters to's
        // west side.
        int back = opposite_direction(link.direction);
        std::vector<point> points{side(from, link.direction)};
        if (!link.beside) bend_round_boxes(from, to, link.direction, points);
        points.push_back(side(to, back));
        // The marker sits on the last point, so an exit that only leads back needs its points in
        // the opposite order.
        if (reversed) std::reverse(points.begin(), points.end());

        std::string classes = stub ? "stub" : "exit";
        if (one_way) classes += " oneway";
        if (!link.beside) classes += " bent";
        if (link.beside) {
            out_ += "<line class=\"" + classes + "\" x1=\"" + std::to_string(points[0].x) +
                    "\" y1=\"" + std::to_string(points[0].y) + "\" x2=\"" +
                    std::to_string(points[1].x) + "\" y2=\"" + std::to_string(points[1].y) + "\"";
        } else {
            out_ += "<polyline class=\"" + classes + "\" points=\"";
            for (size_t i = 0; i < points.size(); ++i) out_ += (i ? " " : "") + xy(points[i]);
            out_ += "\"";
        }
        if (one_way) out_ += " marker-end=\"url(#arrow)\"";
        out_ += "/>\n";
        if (link.door) {
            // The middle segment of the line: points 0 and 1 of a straight one, 2 and 3 of a bent
            // one, which is its stretch along the lane. The count is even, so reversing the points
            // picks the same segment.
            point a = points[points.size() / 2 - 1], b = points[points.size() / 2];
            out_ += "<rect class=\"door\" x=\"" + std::to_string((a.x + b.x) / 2 - 4) + "\" y=\"" +
                    std::to_string((a.y + b.y) / 2 - 4) + "\" width=\"8\" height=\"8\"/>\n";
        }
    }

    void write_node(const map_node& node) {
        point corner = box_corner(node);
        std::string vnum = (node.moved ? "*" : "") + std::to_string(node.vnum);
        if (!node.room) {
            // A stub's end: the vnum of the other area's room, at the middle of the cell.
            out_ += "<text class=\"elsewhere\" x=\"" + std::to_string(corner.x + 30) + "\" y=\"" +
                    std::to_string(corner.y + box_height / 2 + 4) + "\">to " + vnum + "</text>\n";
            // Everything below reads the room, and a stub has none.
            return;
        }
        out_ += "<rect class=\"room\" x=\"" + std::to_string(corner.x) + "\" y=\"" +
                std::to_string(corner.y) + "\" width=\"" + std::to_string(box_width) +
                "\" height=\"" + std::to_string(box_height) + "\" rx=\"4\"/>\n";
        // Appends text as it stands, so a caller has to escape whatever comes from the area first.
        // A null css leaves the general text style.
        auto text_line = [&](const char* css, int y, const std::string& text) {
            out_ += "<text";
            if (css) out_ += std::string(" class=\"") + css + "\"";
            out_ += " x=\"" + std::to_string(corner.x + 5) + "\" y=\"" +
                    std::to_string(corner.y + y) + "\">" + text + "</text>\n";
        };
        text_line("vnum", 13, vnum);
        text_line(nullptr, 26, xml_text(box_title(node.room)));
        std::string levels;
        // Exits 4 and 5 are up and down. They are read from the room because the node only records
        // that they exist, not where they lead; a to_room of 0 or less is skipped.
        for (int d : {4, 5}) {
            int16_t to = node.room->exits[d].to_room;
            if (to <= 0) continue;
            if (!levels.empty()) levels += "  ";
            levels += (d == 4 ? "up " : "down ") + std::to_string(to);
        }
        // The baselines at 13, 26 and 39 keep all three lines within the box's 44 pixels.
        if (!levels.empty()) text_line(nullptr, 39, levels);
    }

    const area_map& map_;
    std::vector<point> origins_;
    // Room for the gaps alone, so a map with no panels still gives a valid picture of 48 by 48
    // pixels.
    int width_ = 2 * panel_gap;
    int height_ = 2 * panel_gap;
    std::string out_;
};

}  // namespace

std::string area_map_svg(const area_map& map, const std::string& title) {
    return svg_writer(map).write(title);
}

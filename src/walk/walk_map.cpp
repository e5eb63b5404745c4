#include "walk/walk_map.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "map/area_layout.h"
#include "map/map_text.h"
#include "model/room_class.h"
#include "platform/console.h"
#include "walk/argument_words.h"
#include "walk/door_states.h"
#include "walk/text_buffer.h"

namespace {

constexpr int deepest_map = 6;
constexpr int current_room_colour = 14;
// The map and its legend stay within a screen of the walk's text, leaving a column free.
constexpr int map_width = screen_width - 1;
constexpr int map_height = screen_height - 3;

const int cells_across = text_cells_across(map_width);
const int cells_down = text_cells_down(map_height);

bool fits(const map_panel& panel) {
    return panel.columns <= cells_across && panel.rows <= cells_down;
}

// The depth the argument asks for, 0 when none is given, -1 when it is not 1 to 6.
int asked_depth() {
    size_t digits = std::strspn(text_buffer, "0123456789");
    size_t end = digits;
    while (is_blank(text_buffer[end])) ++end;
    if (text_buffer[end] != '\0') return -1;
    if (digits == 0) return 0;
    if (digits > 1 || text_buffer[0] < '1' || text_buffer[0] - '0' > deepest_map) return -1;
    return text_buffer[0] - '0';
}

// Without a depth: the deepest map that fits the screen whole.
area_map lay_out(const room_class* current, int depth) {
    if (depth > 0) return lay_out_around(room_list, current, depth);
    for (depth = deepest_map;; --depth) {
        area_map map = lay_out_around(room_list, current, depth);
        if (depth == 1 || fits(map.panels[0])) return map;
    }
}

// The first of the cells shown along one side: the room in the middle when the map is
// wider than the screen, as near as the map's edge allows.
int first_shown(int current, int cells, int shown) {
    if (cells <= shown) return 0;
    return std::clamp(current - shown / 2, 0, cells - shown);
}

void write_line(const text_map& drawn, int index) {
    const std::string& line = drawn.lines[index];
    if (index != drawn.marked_line) {
        stdout_printf("%s\n", line.c_str());
        return;
    }
    int colour = console_colour();
    stdout_write(line.substr(0, drawn.marked_column).c_str());
    console_set_colour(current_room_colour);
    stdout_write(line.substr(drawn.marked_column, drawn.marked_length).c_str());
    console_set_colour(colour);
    stdout_printf("%s\n", line.substr(drawn.marked_column + drawn.marked_length).c_str());
}

}  // namespace

void walk_map(area_class&, room_class* current, const door_states& doors) {
    int depth = asked_depth();
    empty_argument();
    if (depth < 0) {
        stdout_write("Map depth must be a number from 1 to 6.\n");
        return;
    }
    area_map map = lay_out(current, depth);
    const map_panel& panel = map.panels[0];
    const map_node& here = map.nodes[0];
    cell_window window{first_shown(here.column, panel.columns, cells_across),
                       first_shown(here.row, panel.rows, cells_down),
                       std::min(panel.columns, cells_across), std::min(panel.rows, cells_down)};
    text_map drawn = draw_map_text(map, 0, window, 0, [&](const room_class* room, int direction) {
        return doors.touched(room, direction) && doors.state(room, direction) != door_state::open;
    });
    for (int index = 0; index < (int)drawn.lines.size(); ++index) write_line(drawn, index);
    stdout_printf("%s\n", map_text_legend);
}

/*
 * Builds small areas room by room, lays them out and compares the text drawing with the exact
 * lines expected. add_room fills the global room_list, a layout function turns that list into
 * panels of cells, and a drawing function turns the panels into text. lay_out_around follows exits
 * from one room to a given depth, while lay_out_area takes in the whole list, with its separate
 * parts and levels. Since the list is global, it has to be cleared before another area is built.
 */
#include "map/map_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "map/area_layout.h"
#include "map_rooms.h"

namespace {

class map_text_test : public ::testing::Test {
protected:
    void TearDown() override { clear_room_list(); }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The map around the room drawn whole, without closed doors.
std::string map_around(const room_class* start, int depth = 6) {
    // Only panel 0 is drawn, the one with the start room: in the "up and down" case that is
    // "3001^" alone, although other rooms lie above and below. The window covers the whole panel,
    // from cell 0,0 to its full size.
    area_map map = lay_out_around(room_list, start, depth);
    const map_panel& panel = map.panels[0];
    return joined(
        draw_map_text(map, 0, {0, 0, panel.columns, panel.rows}, 0, [](const room_class*, int) {
            return false;
        }).lines);
}

std::string legend() { return std::string("\n") + map_text_legend + "\n"; }

struct area_case {
    const char* name;
    // A function rather than a room, so that the rooms are made when the case runs; made with the
    // table, the rooms of all cases would share one room_list.
    std::function<room_class*()> build;  // returns the room the map starts from
    const char* around;                  // the walk-through's map from that room
    const char* whole;                   // the whole area's panels, legend left out
};

const area_case area_cases[] = {
    {"a line of rooms",
     [] {
         // In these cases the start room is made last, which puts it at the front of the list, and
         // so the whole-area map gives it part 1, level 0.
         add_room(3003, {{west, 3002}});
         add_room(3002, {{west, 3001}, {east, 3003}});
         return add_room(3001, {{east, 3002}});
     },
     "3001 ----- 3002 ----- 3003\n", "Part 1, level 0:\n3001 ----- 3002 ----- 3003\n"},
    {"a square with a door",
     [] {
         add_room(3004, {{north, 3002}, {west, 3003}});
         add_room(3003, {{north, 3001}, {east, 3004}});
         // Only 3002 has door types, on its west and south exits; a door on one side is enough for
         // the + on the line.
         add_room(3002, {{west, 3001, 1}, {south, 3004, 1}});
         return add_room(3001, {{east, 3002}, {south, 3003}});
     },
     "3001 --+-- 3002\n"
     " |          +\n"
     "3003 ----- 3004\n",
     "Part 1, level 0:\n"
     "3001 --+-- 3002\n"
     " |          +\n"
     "3003 ----- 3004\n"},
    {"one-way exits",
     [] {
         // 3001 has no exit south, but 3003 leads north to it, so 3003 is placed below and the
         // arrow points up at 3001. Exits that lead in place a room as well as exits that lead
         // out.
         add_room(3003, {{north, 3001}});
         add_room(3002, {});
         return add_room(3001, {{east, 3002}});
     },
     "3001 ----> 3002\n"
     " ^\n"
     "3003\n",
     "Part 1, level 0:\n"
     "3001 ----> 3002\n"
     " ^\n"
     "3003\n"},
    {"up and down",
     [] {
         // 3003 leads up to 3001, which has no exit down: 3003 lands on level -1, and 3001 shows
         // only ^ for its own exit up. After "3002v" the line has four dashes instead of five, so
         // 3004 still starts at column 11.
         add_room(3003, {{up, 3001}});
         add_room(3002, {{down, 3001}, {east, 3004}});
         add_room(3004, {{west, 3002}});
         return add_room(3001, {{up, 3002}});
     },
     "3001^\n",
     "Part 1, level -1:\n3003^\n"
     "\nPart 1, level 0:\n3001^\n"
     "\nPart 1, level 1:\n3002v ---- 3004\n"},
    {"an exit out of the area",
     [] {
         return add_room(3001, {{east, 9001}, {south, 9002, 1}});
     },
     "3001 ----- (9001)\n"
     " +\n"
     "(9002)\n",
     "Part 1, level 0:\n"
     "3001 ----- (9001)\n"
     " +\n"
     "(9002)\n"},
    {"a room that does not fit the grid",
     [] {
         // Round the block, four rooms east, south, west and north lead to a fifth room
         // where the first one stands.
         add_room(3005, {{south, 3004}});
         // With 3001 in cell 0,0, the rooms 3002, 3003 and 3004 take 1,0, 1,1 and 0,1. North of
         // 3004 is 0,0 again, so 3005 gets a row above, a star, and no line.
         add_room(3004, {{north, 3005}, {east, 3003}});
         add_room(3003, {{north, 3002}, {west, 3004}});
         add_room(3002, {{west, 3001}, {south, 3003}});
         return add_room(3001, {{east, 3002}});
     },
     "*3005\n"
     "\n"
     "3001 ----- 3002\n"
     "            |\n"
     "3004 ----- 3003\n",
     "Part 1, level 0:\n"
     "*3005\n"
     "\n"
     "3001 ----- 3002\n"
     "            |\n"
     "3004 ----- 3003\n"},
    {"parts that exits do not join",
     [] {
         // No exit joins these two to 3001, so the map around 3001 leaves them out and the whole
         // area shows them as part 2.
         add_room(3010, {{south, 3011}});
         add_room(3011, {{north, 3010}});
         return add_room(3001, {});
     },
     "3001\n",
     "Part 1, level 0:\n3001\n"
     "\nPart 2, level 0:\n3010\n |\n3011\n"},
};

TEST_F(map_text_test, small_areas_drawn_exactly) {
    for (const area_case& c : area_cases) {
        SCOPED_TRACE(c.name);
        room_class* start = c.build();
        EXPECT_EQ(map_around(start), c.around);
        EXPECT_EQ(area_map_text(lay_out_area(room_list)), std::string(c.whole) + legend());
        // TearDown runs only after the last case, so each case clears the list itself.
        clear_room_list();
    }
}

TEST_F(map_text_test, the_depth_limits_how_far_exits_are_followed) {
    add_room(3004, {{west, 3003}});
    add_room(3003, {{west, 3002}, {east, 3004}, {south, 9001}});
    add_room(3002, {{west, 3001}, {east, 3003}});
    room_class* start = add_room(3001, {{east, 3002}});
    // Depth counts exits from the start: 1 reaches 3002, 2 reaches 3003, and 3 reaches 3004 and
    // the stub of 9001.
    EXPECT_EQ(map_around(start, 1), "3001 ----- 3002\n");
    // The stub of 3003 is a step further than 3003 itself.
    EXPECT_EQ(map_around(start, 2), "3001 ----- 3002 ----- 3003\n");
    EXPECT_EQ(map_around(start, 3),
              "3001 ----- 3002 ----- 3003 ----- 3004\n"
              "                       |\n"
              "                      (9001)\n");
}

TEST_F(map_text_test, closed_doors_and_the_marked_room) {
    add_room(3002, {{west, 3001, 1}, {south, 3003, 1}});
    add_room(3003, {{north, 3002}});
    room_class* start = add_room(3001, {{east, 3002}});
    // Laid out around 3002, which makes it node 0 although 3001 stands to its west in the first
    // column.
    area_map map = lay_out_around(room_list, find_room(3002), 2);
    // Closed on the side that has the door, and on the other side only.
    text_map drawn = draw_map_text(map, 0, {0, 0, 2, 2}, 0, [&](const room_class* room, int d) {
        return (room == start && d == east) || (room->vnum == 3002 && d == south);
    });
    EXPECT_EQ(joined(drawn.lines),
              "3001 --#-- 3002\n"
              "            #\n"
              "           3003\n");
    // Node 0 is the room the map starts from.
    EXPECT_EQ(drawn.marked_line, 0);
    // 3001 takes four characters, then come a blank, five for the line and another blank: 4 + 1 +
    // 5 + 1 = 11.
    EXPECT_EQ(drawn.marked_column, 11);
    EXPECT_EQ(drawn.marked_length, 4);
}

TEST_F(map_text_test, a_window_shows_only_its_cells) {
    add_room(3003, {{west, 3002}});
    add_room(3002, {{west, 3001}, {east, 3003}});
    room_class* start = add_room(3001, {{east, 3002}});
    area_map map = lay_out_around(room_list, start, 6);
    // The window starts at cell 1,0 and is two cells wide and one high. 3001 in cell 0 is left out
    // together with its line to 3002, and the text begins at 3002 without an indent.
    text_map drawn =
        draw_map_text(map, 0, {1, 0, 2, 1}, 0, [](const room_class*, int) { return false; });
    EXPECT_EQ(joined(drawn.lines), "3002 ----- 3003\n");
    EXPECT_EQ(drawn.marked_line, -1);  // the start is outside the window
}

TEST_F(map_text_test, the_screen_holds_seven_cells_across_and_eleven_down) {
    // Cells start 11 columns apart, so an eighth would start at column 77 and its four digits
    // would not fit in 79.
    EXPECT_EQ(text_cells_across(79), 7);
    // A row takes a line for its rooms and one for the links below, so 22 lines hold 11 rows.
    EXPECT_EQ(text_cells_down(22), 11);
    // The legend has to fit on one line of the same 79 columns.
    EXPECT_LE(std::string(map_text_legend).size(), 79u);
}

}  // namespace

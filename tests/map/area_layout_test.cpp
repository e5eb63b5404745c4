#include "map/area_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "map_rooms.h"

namespace {

class area_layout_test : public ::testing::Test {
protected:
    void TearDown() override { clear_room_list(); }
};

// Exits that make no flat grid: every room leads on to rooms far away in all six
// directions, and some exits leave the area.
void add_tangled_rooms(int count) {
    for (int v = 1; v <= count; ++v) {
        room_class* room = add_room((int16_t)v, {});
        for (int d = 0; d < direction_count; ++d)
            room->exits[d].to_room = (int16_t)((v * 7 + d * 13) % (count + 5) + 1);
    }
}

TEST_F(area_layout_test, every_room_stands_once_in_a_cell_of_its_own) {
    add_tangled_rooms(300);
    area_map map = lay_out_area(room_list);
    std::map<const room_class*, int> times;
    std::set<std::tuple<int, int, int>> cells;
    for (const map_node& node : map.nodes) {
        if (node.room) ++times[node.room];
        EXPECT_TRUE(cells.insert({node.panel, node.column, node.row}).second)
            << "two nodes in a cell of panel " << node.panel;
        const map_panel& panel = map.panels[node.panel];
        EXPECT_LT(node.column, panel.columns);
        EXPECT_LT(node.row, panel.rows);
    }
    EXPECT_EQ(times.size(), 300u);
    for (const auto& [room, count] : times) EXPECT_EQ(count, 1) << room->vnum;
    // Every exit to a room of the area is a link; the ones out of it end at a stub.
    int exits_in_area = 0;
    for (const room_class* room = room_list; room; room = room->next)
        for (int d = 0; d < 4; ++d) exits_in_area += room->exits[d].to_room <= 300;
    int folded = 0;
    for (const map_link& link : map.links) {
        EXPECT_EQ(map.nodes[link.from].panel, map.nodes[link.to].panel);
        if (link.backward) ++folded;
    }
    int stubs = 0;
    for (const map_node& node : map.nodes) stubs += node.room == nullptr;
    EXPECT_EQ((int)map.links.size() + folded, exits_in_area + stubs);
}

TEST_F(area_layout_test, parts_and_levels) {
    // Two parts; the first has a level above and one below, shown from the lowest up.
    add_room(3020, {});
    add_room(3003, {{up, 3001}});
    add_room(3002, {{down, 3001}});
    room_class* first = add_room(3001, {{up, 3002}});
    area_map map = lay_out_area(room_list);
    ASSERT_EQ(map.panels.size(), 4u);
    std::vector<std::pair<int, int>> parts_and_levels;
    for (const map_panel& panel : map.panels) parts_and_levels.push_back({panel.part, panel.level});
    EXPECT_EQ(parts_and_levels,
              (std::vector<std::pair<int, int>>{{1, -1}, {1, 0}, {1, 1}, {2, 0}}));
    EXPECT_EQ(map.nodes[0].room, first);
    EXPECT_EQ(map.nodes[0].panel, 1);
    EXPECT_TRUE(map.nodes[0].up);
    EXPECT_FALSE(map.nodes[0].down);
}

}  // namespace

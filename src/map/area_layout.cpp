/*
 * Turns a list of rooms into a map of nodes on grid panels, joined by links. The constructor of
 * layout_builder indexes the rooms by vnum and by the exits that enter them; fill_panel then
 * spreads from a seed room over the compass exits, and whole_area keeps a queue of seeds on other
 * levels, each starting a panel of its own. finish runs last: it adds the links, which need the
 * node indices of both ends, sorts the panels and shifts their cells to start at 0. It moves the
 * map out, so a builder serves one layout.
 */
#include "map/area_layout.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <unordered_map>
#include <utility>

#include "model/room_class.h"

namespace {

// The directions that are cells of the grid; up and down are levels.
constexpr int compass_directions = 4;
constexpr int direction_up = 4;
constexpr int direction_down = 5;
// Both step tables are indexed by direction, in the order north, east, south, west; rows count
// downward, so north is -1.
constexpr int column_step[compass_directions] = {0, 1, 0, -1};
constexpr int row_step[compass_directions] = {-1, 0, 1, 0};

// Which node stands in each cell of a panel. Rooms spread in every direction from the first
// one, so the grid grows on whichever side a cell lands outside it.
class cell_grid {
public:
    // Cells outside the grid read as free (-1), so a search may look past the edge without growing
    // anything.
    int at(int column, int row) const {
        if (column < left_ || column >= left_ + width_ || row < top_ || row >= top_ + height_)
            return -1;
        return cells_[(size_t)(row - top_) * width_ + (column - left_)];
    }

    // Overwrites whatever the cell holds; add_node looks for a free cell before it calls this.
    void put(int column, int row, int node) {
        if (column < left_ || column >= left_ + width_ || row < top_ || row >= top_ + height_)
            grow_to(column, row);
        cells_[(size_t)(row - top_) * width_ + (column - left_)] = node;
    }

    // The free cell nearest the one asked for: the first ring of cells around it that has
    // a free one, and in that ring the one closest in a straight line (the first found of
    // equals, going round from the north-west corner).
    std::pair<int, int> nearest_free(int column, int row) const {
        // The cell asked for is taken to be occupied and is not tested again. The search ends
        // because a ring that reaches past the grid has free cells.
        for (int ring = 1;; ++ring) {
            std::pair<int, int> best;
            long best_distance = LONG_MAX;
            auto consider = [&](int dx, int dy) {
                long distance = (long)dx * dx + (long)dy * dy;
                // The strict comparison keeps the first of equals. With the whole first ring free,
                // the north-west corner (distance 2) is replaced by the cell above (1), and the
                // other three cells at distance 1 no longer win.
                if (distance < best_distance && at(column + dx, row + dy) < 0) {
                    best_distance = distance;
                    best = {column + dx, row + dy};
                }
            };
            for (int dx = -ring; dx <= ring; ++dx) consider(dx, -ring);
            // The corners belong to the top and bottom rows, so the sides leave them out.
            for (int dy = -ring + 1; dy < ring; ++dy) {
                consider(ring, dy);
                consider(-ring, dy);
            }
            for (int dx = -ring; dx <= ring; ++dx) consider(dx, ring);
            if (best_distance != LONG_MAX) return best;
        }
    }

private:
    void grow_to(int column, int row) {
        // Twice the reach needed, so that a long corridor does not copy the grid per room.
        int left = std::min(left_, column), top = std::min(top_, row);
        // The far edges are exclusive, hence the + 1. A grid of columns 0 to 3 asked for column 4
        // gets right = 5 and extra_width = 5, so it ends 10 wide with left unchanged.
        int right = std::max(left_ + width_, column + 1),
            bottom = std::max(top_ + height_, row + 1);
        int extra_width = right - left, extra_height = bottom - top;
        if (column < left_) left -= extra_width;
        if (column >= left_ + width_) right += extra_width;
        if (row < top_) top -= extra_height;
        if (row >= top_ + height_) bottom += extra_height;
        std::vector<int> cells((size_t)(right - left) * (bottom - top), -1);
        // Old rows move by the distance the origin moved; left_, top_ and the old sizes are still
        // needed here, so they are updated only after the copy.
        for (int y = 0; y < height_; ++y)
            std::copy_n(cells_.begin() + (size_t)y * width_, width_,
                        cells.begin() + (size_t)(y + top_ - top) * (right - left) + (left_ - left));
        cells_.swap(cells);
        left_ = left;
        top_ = top;
        width_ = right - left;
        height_ = bottom - top;
    }

    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::vector<int> cells_;
};

// An exit seen from the room it leads to: the room it leaves, and the direction it leaves in.
struct entering_exit {
    const room_class* from;
    int direction;
};

// A room waiting to start a panel of its own: it was reached by going up or down.
struct level_seed {
    const room_class* room;
    // Relative to the first room of the part, which is level 0; one up is +1.
    int level;
    int depth;
};

class layout_builder {
public:
    explicit layout_builder(const room_class* rooms) {
        for (const room_class* room = rooms; room; room = room->next) {
            all_rooms_.push_back(room);
            // As find_room does: the first room of a vnum is the one exits lead to.
            by_vnum_.emplace(room->vnum, room);
        }
        // A second pass, since an exit may lead to a room later in the list and by_vnum_ must be
        // complete to resolve it.
        for (const room_class* room : all_rooms_)
            for (int d = 0; d < direction_count; ++d)
                if (const room_class* target = room_at(room->exits[d].to_room))
                    entering_[target].push_back({room, d});
    }

    area_map whole_area() {
        std::vector<const room_class*> rooms = all_rooms_;
        // Parts are numbered from the room with the lowest vnum not yet placed; rooms that share a
        // vnum stay in list order.
        std::stable_sort(rooms.begin(), rooms.end(), [](const room_class* a, const room_class* b) {
            return a->vnum < b->vnum;
        });
        int part = 0;
        for (const room_class* room : rooms) {
            if (node_of_.count(room)) continue;
            ++part;
            std::deque<level_seed> seeds{{room, 0, 0}};
            while (!seeds.empty()) {
                level_seed seed = seeds.front();
                seeds.pop_front();
                // A room can be queued more than once, or be placed by a compass exit while it
                // waits. The test must come before start_panel: a panel without a node would leave
                // INT_MAX and INT_MIN in the bounds finish computes.
                if (node_of_.count(seed.room)) continue;
                fill_panel(start_panel(part, seed.level), seed, INT_MAX, &seeds);
            }
        }
        return finish();
    }

    // Needs a start room that is not null. Without a seed list a single panel is filled, so rooms
    // reached only by going up or down are left out.
    area_map around(const room_class* start, int depth) {
        fill_panel(start_panel(1, 0), {start, 0, 0}, depth, nullptr);
        return finish();
    }

private:
    const room_class* room_at(int16_t vnum) const {
        if (vnum <= 0) return nullptr;
        auto found = by_vnum_.find(vnum);
        return found == by_vnum_.end() ? nullptr : found->second;
    }

    // Panels and grids are added together, so one index serves both; the panel's size stays 0
    // until finish sets it.
    int start_panel(int part, int level) {
        map_.panels.push_back({part, level, 0, 0});
        grids_.emplace_back();
        return (int)map_.panels.size() - 1;
    }

    int add_node(const room_class* room, int16_t vnum, int panel, int column, int row, int depth) {
        int index = (int)map_.nodes.size();
        cell_grid& grid = grids_[panel];
        // The flag records that the node does not stand where its exit points, because another
        // node had that cell.
        bool moved = grid.at(column, row) >= 0;
        if (moved) std::tie(column, row) = grid.nearest_free(column, row);
        grid.put(column, row, index);
        // Set by the exit's number alone, even where no room has that vnum.
        bool up = room && room->exits[direction_up].to_room > 0;
        bool down = room && room->exits[direction_down].to_room > 0;
        map_.nodes.push_back({room, vnum, panel, column, row, moved, depth, up, down});
        // A stub has no room and is not entered, so two exits to the same missing vnum get a stub
        // each.
        if (room) node_of_.emplace(room, index);
        return index;
    }

    // Places the seed and every room its north, east, south and west exits (and the exits
    // into it) reach, breadth first; the rooms reached up or down go to the seed list.
    void fill_panel(int panel, level_seed seed, int max_depth, std::deque<level_seed>* seeds) {
        std::deque<int> queue{add_node(seed.room, seed.room->vnum, panel, 0, 0, seed.depth)};
        while (!queue.empty()) {
            int index = queue.front();
            queue.pop_front();
            // A copy, not a reference: add_node appends to map_.nodes, which may move the nodes
            // while this one is still in use.
            const map_node node = map_.nodes[index];
            // A node at the limit is placed but not expanded: with max_depth 1 the seed's
            // neighbours appear and theirs do not.
            if (node.depth - seed.depth >= max_depth) continue;
            auto reach = [&](const room_class* room, int direction) {
                // Covers every panel, so a room gets one node however many exits lead to it, and
                // loops of rooms come to an end.
                if (node_of_.count(room)) return;
                queue.push_back(add_node(room, room->vnum, panel,
                                         node.column + column_step[direction],
                                         node.row + row_step[direction], node.depth + 1));
            };
            // Never null here, since stubs are not put in the queue.
            const room_class* room = node.room;
            for (int d = 0; d < compass_directions; ++d) {
                int16_t to = room->exits[d].to_room;
                if (to <= 0) continue;
                if (const room_class* target = room_at(to))
                    reach(target, d);
                else
                    stubs_[{index, d}] = add_node(nullptr, to, panel, node.column + column_step[d],
                                                  node.row + row_step[d], node.depth + 1);
            }
            auto entering = entering_.find(room);
            if (entering == entering_.end()) continue;
            // A room whose east exit leads here is placed to the west, so one-way exits bring in
            // their rooms too.
            for (const entering_exit& in : entering->second)
                if (in.direction < compass_directions)
                    reach(in.from, opposite_direction(in.direction));
            if (!seeds) continue;
            int level = map_.panels[panel].level;
            for (int d : {direction_up, direction_down})
                if (const room_class* target = room_at(room->exits[d].to_room))
                    seeds->push_back(
                        {target, level + (d == direction_up ? 1 : -1), node.depth + 1});
            // The reverse view: a room whose up exit leads here lies one level lower.
            for (const entering_exit& in : entering->second)
                if (in.direction >= compass_directions)
                    seeds->push_back(
                        {in.from, level + (in.direction == direction_up ? -1 : 1), node.depth + 1});
        }
    }

    // Compares records, not vnums: of rooms that share a vnum, only the first in the list can be
    // led back to.
    bool leads_back(const room_class* room, int direction, const room_class* from) const {
        return room_at(room->exits[direction].to_room) == from;
    }

    void add_links() {
        for (int index = 0; index < (int)map_.nodes.size(); ++index) {
            const map_node& node = map_.nodes[index];
            if (!node.room) continue;
            for (int d = 0; d < compass_directions; ++d) {
                const room_exit& exit = node.room->exits[d];
                if (exit.to_room <= 0) continue;
                const room_class* target = room_at(exit.to_room);
                int to = -1;
                bool backward = false, door = exit.door_type > 0;
                if (!target) {
                    auto stub = stubs_.find({index, d});
                    if (stub != stubs_.end()) to = stub->second;
                } else if (auto placed = node_of_.find(target); placed != node_of_.end()) {
                    to = placed->second;
                    int back = opposite_direction(d);
                    // If nodes 3 and 7 lead to each other, the link is made at 3 (to = 7) and
                    // skipped at 7 (to = 3). A room whose north and south exits both lead to
                    // itself keeps only the link for north.
                    backward = leads_back(target, back, node.room);
                    // A pair is one link, kept by the node placed first.
                    if (backward && (to < index || (to == index && back < d))) continue;
                    // A door on either side marks the shared link; a one-way link goes by its own
                    // exit.
                    if (backward) door = door || target->exits[back].door_type > 0;
                }
                // The target has no node, as happens past the depth limit of around, so there is
                // nothing to link to.
                if (to < 0) continue;
                const map_node& other = map_.nodes[to];
                // Tests the cells actually taken, so a node that was moved aside or stands in
                // another panel does not count as beside unless it is still one step away.
                bool beside = other.panel == node.panel &&
                              other.column == node.column + column_step[d] &&
                              other.row == node.row + row_step[d];
                map_.links.push_back({index, to, d, true, backward, door, beside});
            }
        }
    }

    // The panels of a part from the lowest level up, so that each way up leads to the
    // panel on the right.
    void order_panels() {
        // order[p] is the old index of the panel that goes to place p. For one part with levels 0,
        // 1, -1 it becomes 2, 0, 1.
        std::vector<int> order(map_.panels.size());
        for (size_t p = 0; p < order.size(); ++p) order[p] = (int)p;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const map_panel &first = map_.panels[a], &second = map_.panels[b];
            return first.part != second.part ? first.part < second.part
                                             : first.level < second.level;
        });
        // The inverse of order, used to renumber the nodes: 1, 2, 0 in the same example. grids_
        // keeps the old order, so no node may be added after this.
        std::vector<int> new_index(order.size());
        std::vector<map_panel> panels;
        for (size_t p = 0; p < order.size(); ++p) {
            new_index[order[p]] = (int)p;
            panels.push_back(map_.panels[order[p]]);
        }
        map_.panels.swap(panels);
        for (map_node& node : map_.nodes) node.panel = new_index[node.panel];
    }

    area_map finish() {
        add_links();
        order_panels();
        // Each panel's cells from 0, at its north-west corner.
        std::vector<int> left(map_.panels.size(), INT_MAX), top(map_.panels.size(), INT_MAX);
        std::vector<int> right(map_.panels.size(), INT_MIN), bottom(map_.panels.size(), INT_MIN);
        // Runs after order_panels, so the bounds are indexed by the final panel numbers.
        for (const map_node& node : map_.nodes) {
            left[node.panel] = std::min(left[node.panel], node.column);
            top[node.panel] = std::min(top[node.panel], node.row);
            right[node.panel] = std::max(right[node.panel], node.column);
            bottom[node.panel] = std::max(bottom[node.panel], node.row);
        }
        // Columns -2 to 3 become 0 to 5, and the panel is 3 - (-2) + 1 = 6 columns wide.
        for (map_node& node : map_.nodes) {
            node.column -= left[node.panel];
            node.row -= top[node.panel];
        }
        for (size_t p = 0; p < map_.panels.size(); ++p) {
            map_.panels[p].columns = right[p] - left[p] + 1;
            map_.panels[p].rows = bottom[p] - top[p] + 1;
        }
        return std::move(map_);
    }

    struct node_direction_hash {
        size_t operator()(const std::pair<int, int>& key) const {
            // Three low bits hold the direction, so different keys give different numbers: node 5
            // with direction 2 gives 42.
            return std::hash<long long>()(((long long)key.first << 3) | key.second);
        }
    };

    std::vector<const room_class*> all_rooms_;  // in list order
    std::unordered_map<int16_t, const room_class*> by_vnum_;
    std::unordered_map<const room_class*, std::vector<entering_exit>> entering_;
    // The index of each placed room in map_.nodes; it also serves as the record of which rooms
    // have been visited.
    std::unordered_map<const room_class*, int> node_of_;
    // From a node's index and an exit direction to the stub node made for that exit.
    std::unordered_map<std::pair<int, int>, int, node_direction_hash> stubs_;
    std::vector<cell_grid> grids_;
    area_map map_;
};

}  // namespace

area_map lay_out_area(const room_class* rooms) { return layout_builder(rooms).whole_area(); }

area_map lay_out_around(const room_class* rooms, const room_class* start, int depth) {
    return layout_builder(rooms).around(start, depth);
}

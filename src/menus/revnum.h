// Re-vnum: moving whole hundreds of vnums to other hundreds. Every vnum of the area and
// every reference to one is rewritten, keeping its last two digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class area_class;

// One hundred in use (a number divided by 100, toward zero) and the hundred it moves to.
struct hundred_entry {
    int16_t old_hundred;
    int16_t new_hundred;
};

// In the order the hundreds were first met; at most max_hundreds entries.
using hundred_table = std::vector<hundred_entry>;
constexpr size_t max_hundreds = 16;

// Enters the number's hundred (moving to itself) when it is new and the table has room.
void add_hundred(int16_t number, hundred_table& table);
// The number moved to its hundred's new hundred; a number whose hundred the table does not
// hold stays.
int16_t remap_vnum(int16_t number, const hundred_table& table);

// The dialogue: a new hundred typed for each hundred in use, then the rewrite. A mapping
// that would give a record vnum 0 or give two records of a kind one vnum is refused with a
// message, and nothing changes.
void revnum_area(area_class& area);

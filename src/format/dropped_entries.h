// The lines of #SHOPS, #SPECIALS, #RSPECS and #TRIGGERS that name a record the file does
// not hold (before the block) and that their readers therefore drop without a word. The
// editor does not look at them; the world checker does, to name them.
#pragma once

#include <cstdint>
#include <string>

enum class dropped_block { shops, specials, rspecs, triggers };

// One dropped line: its block, the vnum it names, the line it stands on and the name it
// gives (the special function, room special or trigger; empty for a shop).
struct dropped_entry {
    dropped_block block;
    int16_t vnum;
    int line;
    std::string name = {};
};

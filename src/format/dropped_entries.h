// The lines of #SHOPS, #SPECIALS, #RSPECS and #TRIGGERS that name a record the file does
// not hold (before the block) and that their readers therefore drop without a word. The
// editor does not listen; the world checker does, to name them.
#pragma once

#include <cstdint>

enum class dropped_block { shops, specials, rspecs, triggers };

// Hears of each dropped line: its block, the vnum it names and the line it stands on.
using dropped_entry_listener = void (*)(dropped_block block, int16_t vnum, int line);

// Installs a listener (null: nobody listens) and returns the one it replaces.
dropped_entry_listener set_dropped_entry_listener(dropped_entry_listener listener);

// Called by the block readers for a line whose record is missing.
void report_dropped_entry(dropped_block block, int16_t vnum, int line);

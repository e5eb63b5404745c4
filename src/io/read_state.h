// State shared by every reader of area and list files.
#pragma once

#include <cstdint>

// Line ends consumed so far in the file being read (the zero-based line the reader is on).
// Wide, so that the line a parse error names is right in a file of any length.
extern int64_t line_number;
// 0 to 3 while the start-up check of the list files runs (selects the entry form), -1 otherwise.
extern int16_t list_check_phase;

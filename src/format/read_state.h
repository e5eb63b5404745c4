// State shared by every reader of area and list files.
#pragma once

#include <cstdint>

// Line ends consumed so far in the file being read (the zero-based line the reader is on).
// Wide, so that the line a parse error names is right in a file of any length.
extern int64_t line_number;
// The line the reader is on as its parse errors name it (an area file counts from 1): where
// a record whose first word was just read starts. Records keep it in an int, which serves
// files of up to 2,147,483,647 lines.
inline int current_line() { return static_cast<int>(line_number); }
// 0 to 3 while the start-up check of the list files runs (selects the entry form), -1 otherwise.
extern int16_t list_check_phase;

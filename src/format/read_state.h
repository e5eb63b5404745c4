// The line count of the editor's current area.
#pragma once

#include <cstdint>

// The lines of the file the current area was read from (what its read counted), 0 once
// the area is cleared.
extern int64_t line_number;

/*
 * Defines the shared line count, which starts at 0 before any read.
 */
#include "format/read_state.h"

int64_t line_number = 0;

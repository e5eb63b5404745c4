/*
 * Appends a record's string to the output, followed by its closing tilde.
 */
#include "format/write_primitives.h"

void write_line_string(area_output& out, const char* text) { out.owned(text).text("~\n"); }

void write_text_string(area_output& out, const char* text) { out.owned(text).text("\n~\n"); }

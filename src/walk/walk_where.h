// The "where" command: what the find finds, as lines of text.
#pragma once

// Writes one line per result for the vnum or text in text_buffer, "Nothing Found." when
// there is none.
void walk_where();

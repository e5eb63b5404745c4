// The empty base of every record class and of the text editor. The operations the
// records share (prompts and field input, the text editor, the reading primitives,
// list-file lookups and pickers, record pickers) are free functions declared beside
// their subsystems, so that each record and form reaches them unqualified.
#pragma once

class util_class {};

// Whether the terminal named by TERM has a description, asked before ncurses takes the
// terminal over. Apart from the screen code because term.h's names clash with it.
#pragma once

// True when TERM names a terminal the terminfo database describes; nothing stays allocated.
bool terminal_type_is_known();

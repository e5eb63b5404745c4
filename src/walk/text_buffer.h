// The walk-through's line buffer: the typed command line is read into it, and the command
// loop splits off the command word, leaving the argument at its start for the command to
// read. Nothing else shares it.
#pragma once

constexpr int text_buffer_size = 12000;
extern char text_buffer[text_buffer_size];

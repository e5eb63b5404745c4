// The Unicode glyph of each code page 437 byte, for showing the screen on a terminal.
#pragma once

// The glyph shown for a screen byte. The control range 1-31 and 127 show the PC's
// pictures for them (☺, ♥, ↑, ⌂ ...), so no byte ever reaches the terminal as a control
// code; 0 shows as a blank.
char32_t cp437_glyph(unsigned char byte);

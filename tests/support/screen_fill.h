// A screen whose cells all differ from their neighbours in character and colour, so that
// a window that fails to restore any one cell shows in a screen comparison.
#pragma once

void fill_screen_with_pattern();

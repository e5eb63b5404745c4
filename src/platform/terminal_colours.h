// How a screen attribute byte is shown on a terminal with 16, 8 or no colours.
#pragma once

enum class colour_depth { none, eight, sixteen };

struct terminal_style {
    int foreground;  // ANSI colour number: 0-15 with sixteen colours, 0-7 otherwise
    int background;
    bool bold;   // stands in for a bright foreground the terminal cannot show
    bool blank;  // foreground equals background on a terminal without colours
};

// DOS numbers its colours blue-green-red from the low bit, ANSI red-green-blue; bit 3
// (bright) means the same in both.
int ansi_colour(int dos_colour);

terminal_style terminal_style_of(unsigned char attr, colour_depth depth);

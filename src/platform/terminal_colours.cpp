#include "platform/terminal_colours.h"

int ansi_colour(int dos_colour) {
    int blue = dos_colour & 1, green = dos_colour & 2, red = dos_colour & 4;
    return (dos_colour & 8) | (red >> 2) | green | (blue << 2);
}

terminal_style terminal_style_of(unsigned char attr, colour_depth depth) {
    int foreground = ansi_colour(attr & 0x0F);
    int background = ansi_colour(attr >> 4);
    switch (depth) {
        case colour_depth::sixteen:
            return {foreground, background, false, false};
        case colour_depth::eight:
            // A bright background cannot be shown at all; the base colour is the closest.
            return {foreground & 7, background & 7, (foreground & 8) != 0, false};
        case colour_depth::none:
            break;
    }
    // Without colours, text in its own background colour (the hidden "*MORE*" marks
    // drawn black on black) must stay invisible rather than show in the default colour.
    return {7, 0, (foreground & 8) != 0, foreground == background};
}

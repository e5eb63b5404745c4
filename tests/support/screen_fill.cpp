/*
 * Writes a character and a colour computed from row and column into the cells, then leaves the
 * cursor at the top left.
 */
#include "support/screen_fill.h"

#include "platform/console.h"

void fill_screen_with_pattern() {
    for (int row = 1; row <= screen_height; ++row) {
        console_goto(1, row);
        for (int column = 1; column <= screen_width; ++column) {
            console_set_colour((row + column) % 16);
            // The sum runs from '!' to 'z', so no cell is blank.
            console_put_char('!' + (row * screen_width + column) % 90);
        }
    }
    console_goto(1, 1);
    console_set_colour(7);
}

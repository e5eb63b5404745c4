/*
 * Reads the console's cells back column by column, both ends of the range included; the dump and
 * the search are built on whole rows.
 */
#include "support/screen_text.h"

#include "platform/console.h"

std::string screen_text(int row, int first, int last) {
    std::string s;
    for (int c = first; c <= last; ++c) s += (char)console_cell(c, row).ch;
    return s;
}

std::string screen_attrs(int row, int first, int last) {
    static const char hex[] = "0123456789abcdef";
    std::string s;
    for (int c = first; c <= last; ++c) {
        unsigned a = console_cell(c, row).attr;
        // Any bit in the high nibble hides the colour: 0x1D gives '+', 0x0D gives 'd'.
        s += (a & 0xF0) ? '+' : hex[a & 0x0F];
    }
    return s;
}

std::string screen_dump() {
    std::string s = "\n";
    for (int r = 1; r <= screen_height; ++r) s += screen_text(r) + "|\n";
    for (int r = 1; r <= screen_height; ++r) s += screen_attrs(r) + "\n";
    return s;
}

int find_on_screen(const std::string& text) {
    for (int r = 1; r <= screen_height; ++r)
        if (screen_text(r).find(text) != std::string::npos) return r;
    return 0;
}

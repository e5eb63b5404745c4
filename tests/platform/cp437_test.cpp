/*
 * Checks the table that turns a code page 437 byte into the Unicode character to display, first on
 * chosen bytes and then on rules for the full range of 256.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

TEST(cp437, spot_checks) {
    struct glyph_case {
        int byte;
        char32_t glyph;
    };
    // Bytes below 32 have pictures here instead of acting as control codes; 0 shows as a blank,
    // just like 32.
    const glyph_case cases[] = {
        {0, U' '},   {1, U'☺'},   {3, U'♥'},   {7, U'•'},   {8, U'◘'},   {10, U'◙'},  {13, U'♪'},
        {16, U'►'},  {24, U'↑'},  {25, U'↓'},  {26, U'→'},  {27, U'←'},  {31, U'▼'},  {32, U' '},
        {65, U'A'},  {126, U'~'}, {127, U'⌂'}, {128, U'Ç'}, {176, U'░'}, {179, U'│'}, {185, U'╣'},
        {186, U'║'}, {187, U'╗'}, {188, U'╝'}, {196, U'─'}, {200, U'╚'}, {201, U'╔'}, {204, U'╠'},
        {205, U'═'}, {218, U'┌'}, {219, U'█'}, {224, U'α'}, {251, U'√'}, {254, U'■'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(cp437_glyph((unsigned char)c.byte), c.glyph);
    }
}

TEST(cp437, no_byte_shows_as_a_control_code_and_box_glyphs_differ) {
    std::set<char32_t> box_glyphs;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        char32_t g = cp437_glyph((unsigned char)b);
        // Rules out 0 to 1F, 7F and 80 to 9F, which are control codes in Unicode.
        EXPECT_FALSE(g < 0x20 || (g >= 0x7F && g < 0xA0))
            << "control code U+" << std::hex << (int)g;
        // Bytes 179 to 218 are 40 values, so a set of 40 means no two share a glyph.
        if (b >= 179 && b <= 218) box_glyphs.insert(g);
    }
    // A slip in the table would show two different frame pieces alike.
    EXPECT_EQ(box_glyphs.size(), 40u);
}

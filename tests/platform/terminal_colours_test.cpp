/*
 * Checks how DOS text attributes turn into terminal styles: first the colour number alone, then
 * whole attribute bytes at three colour depths.
 */
#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

TEST(terminal_colours, dos_order_becomes_ansi_order) {
    // DOS: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey, 8-15 bright.
    // ANSI: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
    const int ansi_of_dos[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    // DOS keeps blue in bit 0 and red in bit 2, ANSI the other way round, so each expected value
    // swaps those bits and keeps green and bright: 3 (0011) becomes 6 (0110), 11 becomes 14.
    for (int dos = 0; dos < 16; ++dos) {
        SCOPED_TRACE(dos);
        EXPECT_EQ(ansi_colour(dos), ansi_of_dos[dos]);
    }
}

TEST(terminal_colours, attribute_on_each_depth) {
    struct style_case {
        int attr;
        colour_depth depth;
        terminal_style expected;
    };
    // The low four bits of attr are the foreground, the next ones the background: 0x4E is 14 on 4,
    // which is 11 on 1 in ANSI order, and eight colours show 11 as 3 in bold.
    const style_case cases[] = {
        {0x00, colour_depth::sixteen, {0, 0, false, false}},  // black on black stays hidden
        {0x07, colour_depth::sixteen, {7, 0, false, false}},
        {0x0F, colour_depth::sixteen, {15, 0, false, false}},
        {0x01, colour_depth::sixteen, {4, 0, false, false}},
        {0x0C, colour_depth::sixteen, {9, 0, false, false}},
        {0x1E, colour_depth::sixteen, {11, 4, false, false}},  // yellow on blue
        {0x00, colour_depth::eight, {0, 0, false, false}},
        {0x0F, colour_depth::eight, {7, 0, true, false}},  // bright white as bold
        {0x0B, colour_depth::eight, {6, 0, true, false}},
        {0x06, colour_depth::eight, {3, 0, false, false}},
        {0x4E, colour_depth::eight, {3, 1, true, false}},
        {0x00, colour_depth::none, {7, 0, false, true}},  // still hidden without colours
        {0x0F, colour_depth::none, {7, 0, true, false}},
        {0x03, colour_depth::none, {7, 0, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "attr " << c.attr << " depth " << (int)c.depth);
        terminal_style got = terminal_style_of((unsigned char)c.attr, c.depth);
        EXPECT_EQ(got.foreground, c.expected.foreground);
        EXPECT_EQ(got.background, c.expected.background);
        EXPECT_EQ(got.bold, c.expected.bold);
        EXPECT_EQ(got.blank, c.expected.blank);
    }
}

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/memory_console.h"
#include "support/screen_text.h"

TEST(Teletype, ScrollsAtBottomRow) {
    memory_console con;
    console_goto(1, 25);
    stdout_write("last\nnext");
    EXPECT_EQ(screen_text(24, 1, 4), "last") << screen_dump();
    EXPECT_EQ(screen_text(25, 1, 4), "next") << screen_dump();
}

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

TEST(Teletype, RecorderSeesOutputAndEcho) {
    memory_console con;
    std::string recorded;
    stdout_set_recorder(&recorded);
    con.type("ab");
    con.key(key_backspace);
    con.key(key_enter);
    stdout_write("> ");
    char line[10];
    EXPECT_EQ(stdin_read_line(line, sizeof line), 1);
    stdout_set_recorder(nullptr);
    EXPECT_STREQ(line, "a");
    EXPECT_EQ(recorded, "> ab\b \b\n");
}

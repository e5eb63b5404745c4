// Reading the message window of the area screens back while it is open.
#pragma once

#include <string>

#include "platform/memory_console.h"
#include "support/screen_text.h"

// The text inside the message window (rows 10-12 from column 21), each row without its
// trailing blanks, empty rows at the end left out: the message as it was given.
inline std::string message_window_text() {
    std::string text;
    std::string pending;
    for (int row = 10; row <= 12; ++row) {
        std::string line = screen_text(row, 21, 59);
        line.erase(line.find_last_not_of(' ') + 1);
        if (row > 10) pending += '\n';
        pending += line;
        if (!line.empty()) {
            text += pending;
            pending.clear();
        }
    }
    return text;
}

// At this point of the script the message window must show the text; the next key closes
// it.
inline void expect_message(memory_console& con, const std::string& text) {
    con.then([text] { EXPECT_EQ(message_window_text(), text) << screen_dump(); });
}

// A small area to walk through, list files of its own in a scratch folder, and a way
// to run the walk-through on a script of typed lines and read back what it wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/area_class.h"
#include "platform/memory_console.h"
#include "support/temp_folder.h"

class walk_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types each line and Enter, then "quit", runs the walk-through and returns what it
    // wrote: [0] is what came before the first prompt, [i] the answer to line i
    // (without the echo of the line). The whole text is kept in transcript.
    std::vector<std::string> walk(const std::vector<std::string>& lines);
    // Runs the walk-through on the keys queued so far; what it wrote goes to transcript.
    void run_walk_through();
    // The answer to one command typed in the first room.
    std::string answer(const std::string& line);

    // Puts the fixture area back as it was read.
    void reload_area();
    // Replaces (or with empty text removes) one list file of the scratch folder.
    void write_list_file(const std::string& name, const std::string& text);

    temp_folder folder;  // the current folder while the test runs
    memory_console con;
    area_class area;
    std::string transcript;
};

// The room display of the rooms of the fixture area, as the game words it.
extern const char* const gate_hall_display;
extern const char* const north_room_display;
extern const char* const store_display;
extern const char* const dead_end_display;

// The text with the first occurrence of from replaced by to (a test failure when the
// text lacks it).
std::string replaced(std::string text, const std::string& from, const std::string& to);

// The number of records of a list.
template <class record>
int record_count(const record* list) {
    int count = 0;
    for (; list; list = list->next) ++count;
    return count;
}

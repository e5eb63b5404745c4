// Tests of the object editor's screens: the shipped list files in a fresh folder, a fresh
// in-memory console and one object of area 12 (a weapon, as a new object is).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/obj_class.h"
#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/temp_folder.h"

// Keys of the scripts, as read_whole_key gives them.
constexpr int esc = key_escape;
constexpr int enter = key_enter;
constexpr int up = extended_key(scan_up);
constexpr int down = extended_key(scan_down);
constexpr int page_up = extended_key(scan_page_up);

class object_editor_test : public ::testing::Test {
protected:
    object_editor_test() : obj(*new obj_class(int16_t{1201})) { folder.add_shipped_list_files(); }
    ~object_editor_test() override { clear_obj_list(); }

    // Runs the screen on the keys and checks that it used them all.
    template <class screen>
    void run(const std::vector<int>& keys, screen code) {
        queue_keys(con, keys);
        code();
        EXPECT_TRUE(con.script_done());
    }
    // Runs the screen until it waits for the key after these, and leaves the screen so.
    template <class screen>
    void show(const std::vector<int>& keys, screen code) {
        queue_keys(con, keys);
        ASSERT_TRUE(con.run_until_keys_run_out(code));
    }

    temp_folder folder;
    memory_console con;
    obj_class& obj;
};

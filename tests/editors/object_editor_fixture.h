// Tests of the object editor's screens start from the shared editor fixture with one
// object of area 12 (a weapon, as a new object is).
#pragma once

#include <string>

#include "model/obj_class.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"

class object_editor_test : public editor_test {
protected:
    object_editor_test() : obj(*new obj_class(int16_t{1201})) {}

    // Runs the screen on the keys and checks that it used them all.
    template <class screen>
    void run(const std::string& keys, screen code) {
        queue_keys(con, keys);
        code();
        EXPECT_TRUE(con.script_done());
    }
    // Runs the screen until it waits for the key after these, and leaves the screen so.
    template <class screen>
    void show(const std::string& keys, screen code) {
        queue_keys(con, keys);
        ASSERT_TRUE(con.run_until_keys_run_out(code));
    }

    obj_class& obj;
};

/*
 * Runs the autosave against a clock that moves only when a test adds to it. A change made under a
 * builder_action reaches the session history, whose callback calls after_step and appends the
 * returned message to told, so the tests see both the recovery file and the message. Undo takes
 * the same path.
 */
#include "shell/autosave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>

#include "base/owned_string.h"
#include "menus/session_history.h"
#include "model/area_class.h"
#include "model/mob_class.h"
#include "support/editor_fixture.h"
#include "ui/builder_actions.h"
#include "ui/editor_results.h"

namespace {

using std::chrono::seconds;

class autosave_test : public editor_test {
protected:
    autosave_test() {
        area.area_number = 12;
        replace_string(area.file_name, "KEEP.ARE");
        folder.write_file("KEEP.ARE", "the file as saved");
        new mob_class(int16_t{1200});
    }

    // One action that changes the area: a step.
    static void step(int16_t level) {
        // The action has to outlive the assignment: the step is reported when it goes out of
        // scope, with the new level in place.
        builder_action action;
        action.name("edit of mobile #1200");
        mob_list->level = level;
    }

    // Members are built in this order and destroyed in reverse, so what the callbacks use must
    // stand above them.
    std::chrono::steady_clock::time_point now{};
    area_class area;
    autosave autosaver{area, "", [this] { return now; }};
    std::string told;
    session_history history{area, [this] { told += autosaver.after_step(); }};
};

TEST_F(autosave_test,
       a_step_a_minute_after_the_last_writes_the_recovery_file_and_a_save_removes_it) {
    now += seconds(59);
    step(2);
    EXPECT_FALSE(folder.has_file("KEEP.SAV"));
    now += seconds(1);
    step(3);
    ASSERT_TRUE(folder.has_file("KEEP.SAV"));
    EXPECT_NE(folder.read_file("KEEP.SAV").find("\n3 0 0 0d0+0"), std::string::npos);
    EXPECT_EQ(folder.read_file("KEEP.ARE"), "the file as saved");

    // The minute starts again at the autosave.
    folder.write_file("KEEP.SAV", "old");
    now += seconds(30);
    step(4);
    EXPECT_EQ(folder.read_file("KEEP.SAV"), "old");
    autosaver.after_save();
    EXPECT_FALSE(folder.has_file("KEEP.SAV"));
    // This is 89 seconds after the autosave but 59 after the save, so a save restarts the minute
    // too.
    now += seconds(59);
    step(5);
    EXPECT_FALSE(folder.has_file("KEEP.SAV"));
    EXPECT_EQ(told, "");
}

TEST_F(autosave_test, an_area_without_a_file_name_goes_to_noname_sav) {
    free_string(area.file_name);
    now += seconds(60);
    step(2);
    EXPECT_TRUE(folder.has_file("NONAME.SAV"));
}

TEST_F(autosave_test, a_failure_is_told_once_and_the_next_steps_try_again) {
    // A folder that is not there fails as a read-only one does, whoever runs the tests.
    replace_string(area.file_name, "gone/KEEP.ARE");
    now += seconds(60);
    step(2);
    EXPECT_EQ(told, "Could not autosave to gone/KEEP.SAV.");
    // No time passes here: a failure leaves the minute expired, so the next step tries again,
    // while told, which is only appended to, shows no second message.
    step(3);
    EXPECT_EQ(told, "Could not autosave to gone/KEEP.SAV.");
    ASSERT_EQ(::mkdir((folder.path() + "/gone").c_str(), 0755), 0);
    step(4);
    EXPECT_TRUE(folder.has_file("gone/KEEP.SAV"));
}

TEST_F(autosave_test, an_undo_is_a_step_too) {
    step(2);
    now += seconds(60);
    take_history_step(pick_undo);
    ASSERT_TRUE(folder.has_file("KEEP.SAV"));
    // The autosave runs after the undo, so the file has the old level 1, not 2.
    EXPECT_NE(folder.read_file("KEEP.SAV").find("\n1 0 0 0d0+0"), std::string::npos);
}

}  // namespace

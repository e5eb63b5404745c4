/*
 * Drives area_history through recording, undoing, redoing and its limits on kept steps. The
 * fixture builds three mobiles and then calls start; from there a test edits the area or the
 * global mobile list directly and calls record, which makes a step only if something differs from
 * the last known state. Results are judged by step labels and counts, and by images or saved bytes
 * of the area.
 */
#include "model/area_history.h"

#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "model/area_class.h"
#include "model/area_image.h"
#include "model/area_writer.h"
#include "model/mob_class.h"
#include "model/room_class.h"
#include "model/sort_by_vnum.h"
#include "platform/memory_console.h"

namespace {

std::string saved(area_class& area) {
    return area_file_bytes(area);
}

class area_history_test : public ::testing::Test {
protected:
    area_history_test() {
        area.area_number = 12;
        for (int16_t vnum : {1200, 1201, 1202}) new mob_class(vnum);  // listed 1202 first
        // Must follow the creation of the mobiles: start fixes the state that later changes are
        // measured against, so these three belong to no step.
        history.start(area);
    }

    std::string undone() {
        // undo gives a null pointer when no step is left; "(none)" turns that into text a test can
        // compare.
        const std::string* what = history.undo(area);
        return what ? *what : "(none)";
    }
    std::string redone() {
        const std::string* what = history.redo(area);
        return what ? *what : "(none)";
    }

    memory_console con;
    area_class area;
    area_history history;
};

TEST_F(area_history_test, undo_and_redo_walk_the_steps_and_a_new_step_drops_the_redo_ones) {
    const area_image start = take_image(area);
    find_mobile(1201)->level = 7;
    EXPECT_TRUE(history.record(area, "level"));
    const area_image levelled = take_image(area);
    delete find_mobile(1202);
    EXPECT_TRUE(history.record(area, "deletion"));
    EXPECT_FALSE(history.record(area, "nothing"));  // no change, no step

    EXPECT_EQ(undone(), "deletion");
    EXPECT_EQ(take_image(area), levelled);
    EXPECT_EQ(undone(), "level");
    EXPECT_EQ(take_image(area), start);
    EXPECT_EQ(undone(), "(none)");
    EXPECT_EQ(redone(), "level");
    EXPECT_EQ(take_image(area), levelled);

    replace_string(area.name, "New");
    EXPECT_TRUE(history.record(area, "header"));
    // The redo of "level" left "deletion" still waiting to be redone; recording "header" discards
    // it.
    EXPECT_EQ(history.redo_steps(), 0u);
    EXPECT_EQ(redone(), "(none)");
    EXPECT_EQ(undone(), "header");
    EXPECT_EQ(take_image(area), levelled);
}

TEST_F(area_history_test, keeps_the_last_200_steps) {
    for (int step = 1; step <= 250; ++step) {
        mob_list->level = static_cast<int16_t>(step);
        history.record(area, "step " + std::to_string(step));
    }
    // Of 250 steps the oldest 50 are dropped, leaving 51 to 250. Undoing step 51 gives back the
    // level set by step 50, so the walk ends at level 50 and not at the starting level.
    EXPECT_EQ(history.undo_steps(), 200u);
    std::string last;
    while (const std::string* what = history.undo(area)) last = *what;
    EXPECT_EQ(last, "step 51");
    EXPECT_EQ(mob_list->level, 50);
}

TEST_F(area_history_test, keeps_no_more_than_64_mb_of_steps_but_always_the_last) {
    const std::string big(12 << 20, 'x');
    for (int step = 0; step < 8; ++step) {
        // The appended number makes each text differ from the one before; the same text twice
        // would be no change and make no step.
        replace_string(mob_list->look_description, big + std::to_string(step));
        history.record(area, "big");
        EXPECT_LE(history.step_bytes(), area_history::byte_limit);
    }
    // Each step holds the old and the new text: 24 MB, so two fit.
    EXPECT_EQ(history.undo_steps(), 2u);

    // 70 MB alone is over the 64 MB limit, yet the newest step stays and only the older ones go,
    // so this edit can still be undone.
    replace_string(mob_list->look_description, std::string(70 << 20, 'y'));
    history.record(area, "huge");
    EXPECT_EQ(history.undo_steps(), 1u);
    EXPECT_EQ(undone(), "huge");
}

TEST_F(area_history_test, a_change_taken_in_makes_no_step_and_undo_still_restores_the_bytes) {
    const std::string start = saved(area);
    mob_list->level = 3;
    history.record(area, "level");
    const std::string levelled = saved(area);
    sort_by_vnum(mob_list);  // as a list screen does before its next action
    // Makes the sorted order the state that record compares with, so the next record finds no
    // change.
    history.take_in(area);
    EXPECT_FALSE(history.record(area, "nothing"));
    EXPECT_EQ(history.undo_steps(), 1u);

    EXPECT_EQ(undone(), "level");
    EXPECT_EQ(saved(area), start);
    EXPECT_EQ(mob_list->vnum, 1202);  // the order before the step, too
    sort_by_vnum(mob_list);
    // Taking in the new order after an undo must keep the redo step; recording it as a step would
    // have dropped "level".
    history.take_in(area);
    EXPECT_EQ(redone(), "level");
    EXPECT_EQ(saved(area), levelled);
    EXPECT_EQ(undone(), "level");
    EXPECT_EQ(saved(area), start);
}

TEST_F(area_history_test, starting_again_forgets_every_step) {
    mob_list->level = 3;
    history.record(area, "level");
    // Moves the step to the redo side, so that start has something to drop there.
    history.undo(area);
    history.start(area);
    EXPECT_EQ(history.undo_steps(), 0u);
    EXPECT_EQ(history.redo_steps(), 0u);
    EXPECT_EQ(history.step_bytes(), 0u);
}

}  // namespace

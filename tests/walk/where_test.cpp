/*
 * Checks the where command by typing lines into the walk-through and comparing whole answers. The
 * tests run on where_used_area rather than the walk fixture's own area, so the expected vnums,
 * names and order depend on that text.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/area_file_loading.h"
#include "support/where_used_area.h"
#include "walk_fixture.h"

namespace {

class where_test : public walk_test {
protected:
    void SetUp() override {
        walk_test::SetUp();
        // Must follow the base set-up, so that this area is the one walked.
        load_area_text(area, where_used_area);
    }
};

// A vnum lists the record itself, then its references: 1205 gives one line for itself, four for
// resets and two for locks, seven in all.
TEST_F(where_test, where_writes_the_results_of_the_find_as_lines) {
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {"where 1205",
         "#1205 Object: an iron key\n"
         "#1205 Object: an iron key - worn by reset E on #1210 a stern guard\n"
         "#1205 Object: an iron key - sold by reset G in the shop of #1211 the smith\n"
         "#1205 Object: an iron key - loaded by reset O in #1201 The Forge\n"
         "#1205 Object: an iron key - put by reset P in #1206 a wooden chest\n"
         "#1205 Object: an iron key - key of the exit north of #1201 The Forge\n"
         "#1205 Object: an iron key - key of the container #1206 a wooden chest\n"},
        {"WHERE the Yard", "#1202 Room: The Yard - title matches\n"},
        {"where dragon", "Nothing Found.\n"},
        {"where", "Where what?\n"},
    };
    for (const auto& c : cases) {
        // Names the typed line on failure, since all cases share one check.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(answer(c.line), c.answer);
    }
}

// The refusal shows that a lone w was taken as a move, though where also begins with it.
TEST_F(where_test, w_still_moves_west_and_wh_is_where) {
    EXPECT_EQ(answer("w"), "Alas, you cannot go that way.\n");
    EXPECT_EQ(answer("wh"), "Where what?\n");
    EXPECT_EQ(answer("whe walls"), "#1201 Room: The Forge - description matches\n");
}

// Compares exact text, so rewrapping the help also fails here.
TEST_F(where_test, help_names_where_and_explains_it) {
    EXPECT_EQ(answer("help where"),
              "WHERE <vnum>, WHERE <text>\nLists every record with the vnum and everything that "
              "refers to it, or every\nrecord whose keywords, descriptions or title hold the "
              "text.\n");
}

}  // namespace

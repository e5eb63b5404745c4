/*
 * Checks how unsaved work is kept and later offered back. One part calls recover_before_stopping
 * directly and compares the file it writes with an ordinary save of the same area. The other runs
 * the whole program on a scripted memory_console, with files dated so that the start must choose
 * which recovery files to ask about. Keys and checks are queued first and take effect during the
 * run, so whatever a queued check refers to must outlive it.
 */
#include "shell/recovery.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <memory>
#include <string>

#include "base/owned_string.h"
#include "format/read_context.h"
#include "menus/save_area.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "platform/memory_console.h"
#include "platform/text_file.h"
#include "shell/main_menu_script.h"
#include "shell/program.h"
#include "support/parse_error_catcher.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

TEST(recovery_file_name, is_the_area_file_with_sav_for_its_last_extension_never_the_file_itself) {
    const struct {
        const char* file_name;
        const char* recovery;
    } cases[] = {
        {"KEEP.ARE", "KEEP.SAV"},     {"keep.v2.are", "keep.v2.SAV"},
        {"KEEP", "KEEP.SAV"},         {nullptr, "NONAME.SAV"},
        {"", "NONAME.SAV"},           {"KEEP.SAV", "KEEP.SAV.SAV"},
        {"keep.sav", "keep.sav.SAV"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recovery_file_name(c.file_name), c.recovery)
            << (c.file_name ? c.file_name : "null");
}

class recovery : public ::testing::Test {
protected:
    void SetUp() override { folder.add_source_file("data/KEEP.ARE"); }
    // Reads the sample, arranges it and then names it, in that order. A failed ASSERT here leaves
    // only this helper, not the test that called it.
    void load_keep() {
        std::unique_ptr<text_file> file(text_file::open("KEEP.ARE"));
        ASSERT_NE(file, nullptr);
        read_context in(*file);
        read_area_file(area, &in);
        arrange_read_area(area);
        // The area needs its file name, since the test looks for the recovery file under the
        // matching name, KEEP.SAV.
        replace_string(area.file_name, "KEEP.ARE");
    }
    // Declared first, so destroyed last: the console and the area are gone before the folder is.
    temp_folder folder;
    memory_console con;
    area_class area;
};

// What a stop signal writes depends on whether the area may hold unsaved changes.
TEST_F(recovery, a_stop_writes_the_area_only_when_it_may_hold_unsaved_changes) {
    // The first row sets both reasons for writing and still expects no file, so having no area
    // loaded outweighs them. The last row shows that a running action is enough while changed is
    // still false.
    const struct {
        const char* name;
        bool loaded, changed, in_changing_action, written;
    } cases[] = {
        {"no area", false, true, true, false},
        {"loaded, unchanged", true, false, false, false},
        {"changed", true, true, false, true},
        {"in an action that may change it", true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The area and the folder are shared by all the rows, so both are reset; a KEEP.SAV left
        // by one row would make the next look written.
        area.clear();
        ::remove("KEEP.SAV");
        if (c.loaded) load_keep();
        bool changed = c.changed;
        recovery_watch watched(area, changed);
        if (c.in_changing_action) {
            // Lives to the end of this block, so the action is still under way when the stop is
            // handled.
            changing_action acting;
            recover_before_stopping(SIGHUP);
        } else {
            recover_before_stopping(SIGHUP);
        }
        EXPECT_EQ(folder.has_file("KEEP.SAV"), c.written);
        if (c.written) {
            // An ordinary save of the same area gives the bytes to expect, so the test needs no
            // copy of the file format.
            ASSERT_TRUE(write_area_file(area, "SAVED.ARE"));
            EXPECT_EQ(folder.read_file("KEEP.SAV"), folder.read_file("SAVED.ARE"));
        }
        // Holds for each row: handling the stop must leave the area file itself untouched.
        EXPECT_EQ(folder.read_file("KEEP.ARE"), read_source_file("data/KEEP.ARE"));
    }
}

void set_modified(const char* name, time_t seconds) {
    // Access and modification time get the same whole second, so comparisons between files don't
    // depend on fractions.
    timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, name, times, 0), 0) << name;
}

// Two recovery files newer than their areas and one older: the question for each newer one,
// newest first, before the menu.
class recovery_offer : public recovery {
protected:
    void SetUp() override {
        recovery::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        folder.add_shipped_list_files();
        // The extra line feed makes the two files differ, so a test can tell whether the area file
        // was rewritten from the loaded area or just replaced by the recovery file.
        folder.write_file("KEEP.SAV", read_source_file("data/KEEP.ARE") + "\n");
        folder.write_file("OLD.ARE", "saved since");
        folder.write_file("OLD.SAV", "older");
        folder.write_file("NONAME.SAV", "no area file");
        // Dated after all the writing, because a write would set the time anew. KEEP.SAV (2000
        // against 1000) and NONAME.SAV (no area file) are offered; OLD.SAV (1000 against 2000) is
        // not.
        set_modified("KEEP.ARE", 1000);
        set_modified("KEEP.SAV", 2000);
        set_modified("NONAME.SAV", 1500);
        set_modified("OLD.SAV", 1000);
        set_modified("OLD.ARE", 2000);
    }
    // The question's rows, at this point of the script.
    void take_question() {
        con.then([this] {
            // Columns 17 to 52 inclusive give 36 characters a row, trailing blanks included, which
            // is why the expected texts are padded.
            for (int row = 11; row <= 14; ++row) shown += screen_text(row, 17, 52) + "|";
            shown += "\n";
        });
    }
    std::string shown;
};

TEST_F(recovery_offer, n_leaves_each_file_where_it_is) {
    take_question();
    con.key('n');
    take_question();
    con.key('N');
    // Reaching the menu after two answers shows that OLD.SAV raised no question.
    con.then([] { EXPECT_EQ(screen_text(10, 32, 48), "Create a New Area") << screen_dump(); });
    EXPECT_TRUE(con.run_until_keys_run_out([] { run_program(); }));
    // With TZ set to UTC, 2000 seconds is 00:33:20 and 1500 seconds is 00:25:00, shown to the
    // minute.
    EXPECT_EQ(shown,
              "Unsaved work was kept in KEEP.SAV   |written 1970-01-01 00:33            |"
              "(KEEP.ARE is older).                |Load it now? (Y/N)                  |\n"
              "Unsaved work was kept in NONAME.SAV |written 1970-01-01 00:25            |"
              "(there is no NONAME.ARE).           |Load it now? (Y/N)                  |\n");
    EXPECT_TRUE(folder.has_file("KEEP.SAV"));
    EXPECT_TRUE(folder.has_file("NONAME.SAV"));
}

TEST_F(recovery_offer, y_loads_the_file_as_its_area_unsaved_and_save_writes_the_area_file) {
    con.key('y');  // no more questions: the main menu with the area loaded
    con.then([] {
        EXPECT_NE(screen_text(25).find("KEEP.ARE"), std::string::npos) << screen_dump();
        EXPECT_NE(screen_text(25).find("Changed"), std::string::npos) << screen_dump();
    });
    menu_script menu(con);
    menu.choose(save_line);
    menu.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    // The sample's bytes: the recovery file held them, with a line feed more.
    EXPECT_EQ(folder.read_file("KEEP.ARE"), read_source_file("data/KEEP.ARE"));
    EXPECT_FALSE(folder.has_file("KEEP.SAV"));  // made obsolete by the save
    EXPECT_TRUE(folder.has_file("NONAME.SAV"));
}

// The message names the area file as the folder has it, not as the recovery file's name
// would spell it.
TEST_F(recovery, the_start_names_the_area_file_in_its_own_case) {
    folder.add_shipped_list_files();
    folder.write_file("daycare.are", "saved before");
    folder.write_file("daycare.sav", "newer");
    set_modified("daycare.are", 1000);
    set_modified("daycare.sav", 2000);
    ::remove("KEEP.ARE");
    std::string shown;
    // Row 13 is the third row of the question, the one that names the area file.
    con.then([&] { shown = screen_text(13, 17, 52); });
    con.key('n');
    EXPECT_TRUE(con.run_until_keys_run_out([] { run_program(); }));
    EXPECT_EQ(shown, "(daycare.are is older).             ");
}

}  // namespace

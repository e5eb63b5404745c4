#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "menus/file_on_disk.h"
#include "menus/load_area.h"
#include "model/area_class.h"
#include "platform/console.h"
#include "platform/memory_console.h"
#include "shell/main_menu_script.h"
#include "shell/program.h"
#include "support/file_size_limit.h"
#include "support/line_ends.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

// Loads the first area file of the folder, saves it and leaves.
void load_save_exit() {
    memory_console con;
    menu_script keys(con);
    keys.load(0);
    keys.choose(save_line);
    keys.exit_program();  // saved: no question
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
}

class load_and_save : public ::testing::Test {
protected:
    void SetUp() override { folder.add_shipped_list_files(); }
    // Other bytes in ALPHA.ARE, to tell afterwards whether a save wrote it; the editor is
    // told of them as if it had seen them, so that its question about a file changed on disk
    // (tested apart) does not come in between.
    void mark_alpha_on_disk() const {
        folder.write_file("ALPHA.ARE", "changed on disk");
        note_file_on_disk("ALPHA.ARE");
    }
    temp_folder folder;
};

// A small area: one room, so that its number comes from the vnum's hundred.
std::string small_area(const char* name, int vnum) {
    return "\n#AREA { 1 50} Wren     " + std::string(name) +
           "~  F 0\n\n\n#MOBILES\n#0\n\n\n#OBJECTS\n#0\n\n\n#ROOMS\n#" + std::to_string(vnum) +
           "\nA Room~\nYou see an empty room.\n~\n" + std::to_string(vnum / 100) +
           " 0 1\nS\n#0\n\n\n#RESETS\nS\n\n\n#SHOPS\n0\n\n\n#SPECIALS\nS\n\n#RSPECS\nS\n\n"
           "#TRIGGERS\nS\n\n#$\n\n";
}

// A file in the form the editor writes, loaded and saved without an edit, comes back byte
// for byte, and so does its backup: the help entries keep their order (the game takes the
// first that matches) and CR LF line ends stay CR LF.
TEST_F(load_and_save, loaded_and_saved_without_edits_the_file_keeps_its_bytes) {
    folder.add_source_file("data/KEEP.ARE");
    const std::string sample = folder.read_file("KEEP.ARE");
    ASSERT_NE(sample.find("#HELPS"), std::string::npos);
    std::string helps = small_area("Helps", 300);
    helps.insert(helps.find("\n\n\n#MOBILES"),
                 "\n\n\n#HELPS\n0 MAP~\nThe map.\n~\n5 MAP STATUE~\nThe statue.\n~\n"
                 "-1 MAP~\nNever found: the first MAP wins.\n~\n0 $~");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"the sample area", sample},
        {"a CR LF copy of it", with_crlf(sample)},
        {"several help entries", helps},
        {"several help entries, CR LF", with_crlf(helps)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write_file("KEEP.ARE", c.bytes);
        load_save_exit();
        EXPECT_EQ(folder.read_file("KEEP.ARE"), c.bytes);
        EXPECT_EQ(folder.read_file("KEEP.QBK"), c.bytes);
    }
}

// The backup's name replaces only the last extension, so it never takes the name of
// another area's backup.
TEST_F(load_and_save, backup_replaces_only_the_last_extension) {
    const std::string area = small_area("Keep two", 100);
    folder.write_file("keep.v2.are", area);
    folder.write_file("KEEP.QBK", "the backup of KEEP.ARE");
    load_save_exit();
    EXPECT_EQ(folder.read_file("keep.v2.QBK"), area);
    EXPECT_EQ(folder.read_file("KEEP.QBK"), "the backup of KEEP.ARE");
    const struct {
        const char* file_name;
        const char* backup;
    } cases[] = {{"KEEP.ARE", "KEEP.QBK"},
                 {"keep.v2.are", "keep.v2.QBK"},
                 {"KEEP", "KEEP.QBK"},
                 {"old.d/KEEP", "old.d/KEEP.QBK"}};
    for (const auto& c : cases) EXPECT_EQ(backup_file_name(c.file_name), c.backup) << c.file_name;
}

class save_first : public load_and_save {
protected:
    void SetUp() override {
        load_and_save::SetUp();
        folder.write_file("ALPHA.ARE", small_area("Alpha", 100));
        folder.write_file("BETA.ARE", small_area("Beta", 200));
    }
    // Loads ALPHA, then BETA answering the question with the key, then saves and leaves.
    void load_both_then_save(int answer) {
        memory_console con;
        menu_script keys(con);
        keys.load(0);
        con.then([this] { mark_alpha_on_disk(); });
        keys.load(1);
        con.key(answer);
        keys.choose(save_line);
        keys.exit_program();
        EXPECT_EQ(run_program(), 0);
        EXPECT_TRUE(con.script_done());
    }
};

TEST_F(save_first, yes_writes_the_current_area_to_its_own_file_before_loading) {
    load_both_then_save('y');
    EXPECT_EQ(folder.read_file("ALPHA.ARE"), small_area("Alpha", 100));
    EXPECT_EQ(folder.read_file("BETA.ARE"), small_area("Beta", 200));
    EXPECT_TRUE(folder.has_file("BETA.QBK"));
}

TEST_F(save_first, no_drops_the_current_area) {
    load_both_then_save('N');
    EXPECT_EQ(folder.read_file("ALPHA.ARE"), "changed on disk");
    EXPECT_EQ(folder.read_file("BETA.ARE"), small_area("Beta", 200));
}

TEST_F(save_first, any_other_key_keeps_the_current_area_and_its_file_name) {
    load_both_then_save(key_escape);
    EXPECT_EQ(folder.read_file("ALPHA.ARE"), small_area("Alpha", 100)) << "the save went to ALPHA";
    EXPECT_FALSE(folder.has_file("BETA.QBK"));
}

// Whether leaving asks about saving depends on what was done after the load, and the
// answer decides whether the area goes back to its file.
TEST_F(load_and_save, exit_question_after_loading) {
    const std::string alpha = small_area("Alpha", 100);
    struct {
        const char* name;
        bool walk;
        int answer;  // 0: no question is expected
        bool saved;
    } cases[] = {
        {"load only", false, 0, false},
        {"walk, Y", true, 'Y', true},
        {"walk, y", true, 'y', true},
        {"walk, n", true, 'n', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write_file("ALPHA.ARE", alpha);
        memory_console con;
        menu_script keys(con);
        keys.load(0);
        con.then([this] { mark_alpha_on_disk(); });
        if (c.walk) {
            keys.choose(walk_line);
            con.type("quit");
            con.key(key_enter);
        }
        keys.exit_program();
        if (c.answer) con.key(c.answer);
        EXPECT_EQ(run_program(), 0);
        EXPECT_TRUE(con.script_done());
        EXPECT_EQ(folder.read_file("ALPHA.ARE"), c.saved ? alpha : "changed on disk");
    }
}

// With no area there is no file name to save to: the failure is shown and the program
// stays; asked again, "N" ends it.
TEST_F(load_and_save, exit_question_yes_without_area_shows_the_save_failure_and_stays) {
    memory_console con;
    menu_script keys(con);
    keys.choose(edit_line);  // counts as a change even with no area
    con.key(key_enter);      // closes "No Area Created or Loaded."
    keys.exit_program();
    con.key('y');
    con.then([] {
        EXPECT_NE(find_on_screen("File Couldn't be Opened.  Not Saved."), 0) << screen_dump();
    });
    con.key(key_enter);  // closes the message
    keys.exit_program();
    con.key('n');
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
}

// A save that fails on the way (here: the disk fills up) never loses the area: the
// program stays with the area as it was and still counts it as changed.
class failed_save : public load_and_save {
protected:
    void SetUp() override {
        load_and_save::SetUp();
        folder.write_file("ALPHA.ARE", small_area("Alpha", 100));
        folder.write_file("BETA.ARE", small_area("Beta", 200));
    }
    // Loads ALPHA, puts other bytes in its file and walks (a change).
    void load_and_change(memory_console& con, menu_script& keys) {
        keys.load(0);
        con.then([this] { mark_alpha_on_disk(); });
        keys.choose(walk_line);
        con.type("quit");
        con.key(key_enter);
    }
    // The answer or menu key, given while no file can grow past a few bytes; then the
    // failure is expected on the screen and closed.
    void failing(memory_console& con, const std::function<void()>& keys) {
        con.then([this] { limit.emplace(64); });
        keys();
        con.then([this] {
            limit.reset();
            EXPECT_NE(find_on_screen("File Couldn't be Written.  Not Saved."), 0) << screen_dump();
        });
        con.key(key_enter);
    }
    // The exit question is on the screen.
    static void expect_exit_question(memory_console& con) {
        con.then(
            [] { EXPECT_NE(find_on_screen("Save Current Area First(Y/N)?"), 0) << screen_dump(); });
    }
    std::optional<file_size_limit> limit;
};

TEST_F(failed_save, at_exit_returns_to_the_menu_with_the_area_kept) {
    memory_console con;
    menu_script keys(con);
    load_and_change(con, keys);
    keys.exit_program();
    failing(con, [&] { con.key('Y'); });
    keys.exit_program();
    expect_exit_question(con);
    con.key('Y');
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(folder.read_file("ALPHA.ARE"), small_area("Alpha", 100));
}

TEST_F(failed_save, of_save_area_leaves_the_area_marked_as_changed) {
    memory_console con;
    menu_script keys(con);
    load_and_change(con, keys);
    failing(con, [&] { keys.choose(save_line); });
    keys.exit_program();
    expect_exit_question(con);
    con.key('N');
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(folder.read_file("ALPHA.ARE"), "changed on disk");
}

TEST_F(failed_save, before_a_load_keeps_the_current_area_and_loads_nothing) {
    memory_console con;
    menu_script keys(con);
    load_and_change(con, keys);
    keys.load(1);
    failing(con, [&] { con.key('Y'); });
    keys.choose(save_line);  // goes to the current area's own file
    keys.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(folder.read_file("ALPHA.ARE"), small_area("Alpha", 100));
    EXPECT_FALSE(folder.has_file("BETA.QBK"));
}

TEST_F(load_and_save, esc_or_c_in_the_file_list_changes_nothing) {
    folder.write_file("ALPHA.ARE", small_area("Alpha", 100));
    for (int key : {(int)key_escape, (int)'C', (int)'c'}) {
        SCOPED_TRACE(key);
        memory_console con;
        menu_script keys(con);
        keys.choose(load_line);
        con.key(key);
        keys.exit_program();  // nothing loaded, nothing changed: no question
        EXPECT_EQ(run_program(), 0);
        EXPECT_TRUE(con.script_done());
        EXPECT_FALSE(folder.has_file("ALPHA.QBK"));
    }
}

TEST_F(load_and_save, file_list_has_the_area_files_in_name_order_with_its_caption) {
    folder.write_file("beta.are", small_area("Beta", 200));
    folder.write_file("ALPHA.ARE", small_area("Alpha", 100));
    folder.write_file("notes.txt", "");
    memory_console con;
    menu_script keys(con);
    keys.choose(load_line);
    EXPECT_TRUE(con.run_until_keys_run_out([] { run_program(); }));
    EXPECT_EQ(screen_text(8, 23, 31), "ALPHA.ARE") << screen_dump();
    EXPECT_EQ(screen_text(9, 23, 30), "beta.are") << screen_dump();
    EXPECT_EQ(screen_text(10, 23, 30), std::string(8, ' ')) << screen_dump();
    EXPECT_EQ(screen_text(21, 28, 51), "Choose Area File to Load") << screen_dump();
}

TEST_F(load_and_save, file_list_is_not_cut_by_the_work_buffer) {
    constexpr int files = 2000;  // their names alone fill more than the 12,000-byte buffer
    for (int i = 0; i < files; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "A%04d.ARE", i);
        folder.write_file(name, "#$\n");
    }
    memory_console con;
    for (int i = 0; i < files / 10; ++i) con.extended(scan_page_down);
    con.key(key_enter);
    area_class area;
    EXPECT_EQ(load_area(area), 1);
    EXPECT_STREQ(area.file_name, "A1999.ARE");
    EXPECT_TRUE(folder.has_file("A1999.QBK"));
}

// What takes the chosen file's place between the listing and the opening.
enum class replaced_by { nothing, no_file, fifo, folder };

void replace_file(const std::string& name, replaced_by what) {
    if (what == replaced_by::nothing) return;
    std::remove(name.c_str());
    if (what == replaced_by::fifo) {
        ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    }
    if (what == replaced_by::folder) {
        ASSERT_EQ(::mkdir(name.c_str(), 0700), 0);
    }
}

TEST_F(load_and_save, messages_when_there_is_nothing_to_load) {
    struct {
        const char* name;
        int downs;  // to the line chosen, or -1: no choice
        replaced_by before_enter;
        const char* message;
    } cases[] = {
        {nullptr, -1, replaced_by::nothing, "No Area(.are) File in Current Directory"},
        {"GONE.ARE", 0, replaced_by::no_file, "        Couldn't open File."},
        // Neither may block or be read.
        {"PIPE.ARE", 0, replaced_by::fifo, "        Couldn't open File."},
        {"FOLDER.ARE", 0, replaced_by::folder, "        Couldn't open File."},
        // A name holding a line break shows as two lines; its second line is no file.
        {"TWO\nLINES.ARE", 1, replaced_by::nothing, "        Couldn't open File."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.name) folder.write_file(c.name, small_area("Gone", 100));
        memory_console con;
        menu_script keys(con);
        keys.choose(load_line);
        if (c.downs >= 0) {
            for (int i = 0; i < c.downs; ++i) con.extended(scan_down);
            std::string name = c.name;
            replaced_by what = c.before_enter;
            con.then([name, what] { replace_file(name, what); });
            con.key(key_enter);
        }
        EXPECT_TRUE(con.run_until_keys_run_out([] { run_program(); }));
        EXPECT_EQ(screen_text(11, 21, 20 + (int)std::string(c.message).size()), c.message)
            << screen_dump();
        if (c.name) std::filesystem::remove_all(c.name);
    }
}

// A malformed file is not loaded: a window names it with the reader's message and line
// (the file's own line), a key brings the main menu back, and the area before it is still
// there with its file name and its changed mark; no backup is written for the bad file.
TEST_F(load_and_save, a_malformed_file_shows_its_message_and_line_and_keeps_the_area) {
    const std::string alpha = small_area("Alpha", 100);
    folder.write_file("ALPHA.ARE", alpha);
    folder.write_file("BAD.ARE", "\n#AREA { 1 50} Wren     Bad~  F 0\n\n#NOPE\n");
    memory_console con;
    menu_script keys(con);
    keys.load(0);
    con.then([this] { mark_alpha_on_disk(); });
    keys.choose(walk_line);  // a change
    con.type("quit");
    con.key(key_enter);
    keys.load(1);
    con.key('N');  // to "Save First(Y/N)?"
    con.then([] {
        EXPECT_EQ(find_on_screen(" The area file BAD.ARE could not be loaded:"), 10)
            << screen_dump();
        EXPECT_EQ(find_on_screen(" Unknown Block Type"), 12) << screen_dump();
        EXPECT_EQ(find_on_screen(" Line #4"), 13) << screen_dump();
        // The frame and text in the colours of the other error messages.
        EXPECT_EQ(screen_attrs(8, 3, 78), std::string(76, '4'));
        EXPECT_EQ(screen_attrs(10, 5, 7), "ccc");
    });
    con.key(key_enter);
    con.then([] { EXPECT_NE(find_on_screen("Load an Area"), 0) << screen_dump(); });
    keys.exit_program();
    con.then(
        [] { EXPECT_NE(find_on_screen("Save Current Area First(Y/N)?"), 0) << screen_dump(); });
    con.key('Y');  // still changed, and saved to its own file
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(folder.read_file("ALPHA.ARE"), alpha);
    EXPECT_EQ(folder.read_file("BAD.ARE"), "\n#AREA { 1 50} Wren     Bad~  F 0\n\n#NOPE\n");
    EXPECT_FALSE(folder.has_file("BAD.QBK"));
}

// The area number is the most frequent hundred of the vnums read.
TEST_F(load_and_save, area_number_from_the_vnums) {
    std::string mobiles;
    for (int v = 501; v <= 510; ++v)
        mobiles += "#" + std::to_string(v) +
                   "\nm~\nm~\nm\n~\nm\n~\n1 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n";
    std::string rooms;
    for (int v = 600; v <= 620; ++v) rooms += "#" + std::to_string(v) + "\nr~\nr\n~\n6 0 1\nS\n";
    struct {
        std::string text;
        int area_number;
    } cases[] = {
        {"#MOBILES\n" + mobiles + "#0\n#ROOMS\n" + rooms + "#0\n#$\n", 6},
        {"#AREA {1 50} Wren Empty~\n#$\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area_number);
        folder.write_file("NUMBERS.ARE", c.text);
        memory_console con;
        con.key(key_enter);  // the only file
        area_class area;
        EXPECT_EQ(load_area(area), 1);
        EXPECT_EQ(area.area_number, c.area_number);
        EXPECT_TRUE(folder.has_file("NUMBERS.QBK"));
    }
}

}  // namespace

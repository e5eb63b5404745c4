// The checker's verdict on a world is the game server's: each world below is the clean
// fixture world with one planted fault (a small fixture folder of its own), checked with its
// own list files through its boot list, and must give exactly that fault at its place
// (and no error or warning besides).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "check_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct reported {
    std::string file;
    int line;
    std::string level;
    std::string code;
};

// The findings of a text report, in its order.
std::vector<reported> findings_in(const std::string& report) {
    std::vector<reported> found;
    std::regex form("([^:]+):(?:([0-9]+):)? (error|warning|note): .* \\[([a-z-]+)\\]");
    std::istringstream lines(report);
    std::smatch m;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_match(line, m, form))
            found.push_back({m[1], m[2].matched ? std::stoi(m[2]) : 0, m[3], m[4]});
    return found;
}

// Copies the fixture folder's files into the current folder.
void copy_fixture_folder(const std::string& relative) {
    for (const auto& entry : fs::directory_iterator(source_path(relative)))
        fs::copy_file(entry.path(), entry.path().filename(), fs::copy_options::overwrite_existing);
}

// The clean world, the fault's files and a boot list (the fault's own, or one naming the
// clean files and then the fault's): the report of checking it through that boot list.
check_run run_world_with_fault(const std::string& fault) {
    copy_fixture_folder("tests/check/fixtures/clean");
    copy_fixture_folder("tests/check/fixtures/lists");
    copy_fixture_folder("tests/check/fixtures/faults/" + fault);
    if (!fs::exists("area.lst")) {
        std::string list = "FIELDS.ARE\nMILL.ARE\n";
        for (const auto& entry :
             fs::directory_iterator(source_path("tests/check/fixtures/faults/" + fault)))
            list += entry.path().filename().string() + "\n";
        std::ofstream("area.lst") << list << "$\n";
    }
    return run_check({"area.lst"});
}

TEST(server_verdicts, each_planted_fault_is_reported_at_its_line_with_the_servers_severity) {
    struct {
        const char* fault;
        const char* file;
        int line;
        const char* level;
        const char* code;
    } const cases[] = {
        {"exit-missing-room", "FAULT.ARE", 19, "error", "exit-missing-room"},
        {"special-mobile-missing", "FAULT.ARE", 32, "error", "special-mobile-missing"},
        {"unknown-special", "FAULT.ARE", 44, "error", "unknown-special"},
        {"unknown-special-elsewhere", "FAULT.ARE", 37, "error", "unknown-special"},
        {"shop-keeper-missing", "FAULT.ARE", 28, "error", "shop-keeper-missing"},
        {"unknown-spell", "FAULT.ARE", 16, "error", "unknown-spell"},
        {"door-reset-state", "FAULT.ARE", 24, "error", "door-reset-state"},
        {"reset-exit-count", "FAULT.ARE", 24, "error", "reset-exit-count"},
        {"defined-later", "LATE.ARE", 24, "error", "defined-later"},
        {"boot-list-unended", "area.lst", 2, "error", "boot-list-unended"},
        {"exit-twice", "FAULT.ARE", 24, "warning", "exit-twice"},
        {"boot-list-case", "area.lst", 2, "error", "boot-list-case"},
        {"missing-tilde", "FAULT.ARE", 16, "error", "parse-error"},
        {"key-never-loaded", "FAULT.ARE", 27, "warning", "key-never-loaded"},
        {"container-not-placed", "FAULT.ARE", 45, "warning", "container-not-placed"},
        {"reset-out-of-range", "FAULT.ARE", 29, "error", "reset-out-of-range"},
        {"value-out-of-range", "FAULT.ARE", 16, "warning", "value-out-of-range"},
        {"description-style", "FAULT.ARE", 17, "note", "description-style"},
        {"shop-without-race", "FAULT.ARE", 45, "note", "shop-without-race"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        temp_folder folder;
        check_run run = run_world_with_fault(c.fault);
        // The notes of the fault's own code, and every error and warning.
        std::vector<reported> serious;
        for (const reported& item : findings_in(run.out))
            if (item.level != "note" || item.code == c.code) serious.push_back(item);
        ASSERT_EQ(serious.size(), 1u) << run.out;
        EXPECT_EQ(serious[0].file, c.file);
        EXPECT_EQ(serious[0].line, c.line);
        EXPECT_EQ(serious[0].level, c.level);
        EXPECT_EQ(serious[0].code, c.code);
        EXPECT_EQ(run.status, std::string(c.level) == "error" ? 1 : 0) << run.out;
    }
}

TEST(server_verdicts, the_clean_world_passes_strict_through_its_boot_list) {
    temp_folder folder;
    copy_fixture_folder("tests/check/fixtures/clean");
    copy_fixture_folder("tests/check/fixtures/lists");
    std::ofstream("area.lst") << "FIELDS.ARE\nMILL.ARE\n$\n";
    check_run run = run_check({"--strict", "area.lst"});
    for (const reported& item : findings_in(run.out)) EXPECT_EQ(item.level, "note") << run.out;
    EXPECT_EQ(run.status, 0) << run.out;
}

TEST(server_verdicts, what_rests_on_less_than_the_servers_own_world_is_a_warning) {
    temp_folder folder;
    copy_fixture_folder("tests/check/fixtures/clean");
    copy_fixture_folder("tests/check/fixtures/lists");
    copy_fixture_folder("tests/check/fixtures/faults/exit-missing-room");
    // Files given one by one: the room may be in a file not given.
    check_run one_by_one = run_check({"FIELDS.ARE", "MILL.ARE", "FAULT.ARE"});
    EXPECT_NE(one_by_one.out.find("FAULT.ARE:19: warning: the exit north of room 4201 leads to "
                                  "room 4299, which is not in the files checked "
                                  "[exit-missing-room]"),
              std::string::npos)
        << one_by_one.out;
    EXPECT_EQ(one_by_one.status, 0);
}

TEST(server_verdicts, a_value_only_the_data_folders_lists_rule_out_is_a_warning_said_once) {
    temp_folder folder;
    copy_fixture_folder("tests/check/fixtures/clean");
    copy_fixture_folder("tests/check/fixtures/faults/unknown-special");
    ::setenv("ZONEWRIGHT_DATA", source_path("tests/check/fixtures/lists").c_str(), 1);
    check_run run = run_check({"."});
    ::unsetenv("ZONEWRIGHT_DATA");
    std::vector<reported> found = findings_in(run.out);
    int data_notes = 0;
    for (const reported& item : found) {
        data_notes += item.code == "lists-from-data-folder";
        if (item.code == "unknown-special") {
            EXPECT_EQ(item.level, "warning");
        }
        EXPECT_NE(item.level, "error") << run.out;
    }
    EXPECT_EQ(data_notes, 1) << run.out;
    EXPECT_NE(run.out.find("SPECFUNS.LST"), std::string::npos);
    EXPECT_EQ(run.status, 0);
}

}  // namespace

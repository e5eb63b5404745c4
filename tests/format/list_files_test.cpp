/*
 * Exercises the list files from three sides: the check that reports on a whole file, the reader
 * that walks its entries, and the lookups that turn a number into a name. The tests write small
 * lists into a temporary folder and open them by bare name, often in another case than they were
 * written. What the check prints is caught by a recorder on the standard output, and its waits are
 * counted by the memory console. A malformed number leaves check and lookups alike as a
 * parse_failure, which the tests catch to compare message and line.
 */
#include "format/list_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "format/read_primitives.h"
#include "platform/memory_console.h"
#include "support/parse_error_catcher.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

// Holds the folder, console and recorded output of one test. A new object is made for each test,
// so pauses and output start from nothing.
class list_check : public ::testing::Test {
protected:
    void SetUp() override { stdout_set_recorder(&output_); }
    // The recorder points at output_, a member of this object, and has to be let go before the
    // object is destroyed.
    void TearDown() override { stdout_set_recorder(nullptr); }
    // The report of one file checked in a phase.
    std::string check(int16_t phase, const std::string& bytes) {
        folder_.write_file("TEST.LST", bytes);
        // Without this the report would begin with those of the files checked earlier in the same
        // test.
        output_.clear();
        check_list_file("TEST.LST", static_cast<list_check_form>(phase));
        return output_;
    }

    temp_folder folder_;
    memory_console con_;
    std::string output_;
};

struct check_case {
    // The number behind list_check_form. In the cases below, 0 is a name with a number, 1 a name
    // alone, 2 a marker, a name and a number, and 3 a letter and a name.
    int16_t phase;
    const char* contents;
    const char* report;  // after the "Checking file" line
    // Seconds waited: two for each line end reported, so the case with two reports expects 4.
    int pauses;
};

TEST_F(list_check, reports_names_that_run_over_line_ends) {
    const check_case cases[] = {
        {0, "Sentinel~ 2\nScavenger~ 1|4\nEND~\n", "", 0},
        {0, "Sentinel 2\nScavenger~ 4\nEND~\n", " Newline detected(line 1): Missing '~'?\n", 2},
        {0, "One\n\nTwo~ 4 END~",
         " Newline detected(line 2): Missing '~'?\n"
         " Newline detected(line 2): Missing '~'?\n",
         4},
        {1, "spec_fido~\nspec_guard\nspec_thief~\nEND~",
         " Newline detected(line 2): Missing '~'?\n", 2},
        {2, "S Armor~ 1\nN Fireball~ 26\nX\n", "", 0},
        {2, "S Armor~ 1 X this is never read: - ~ \n\n", "", 0},
        {3, "A on_enter~\nP block_exit~\nEND~\n", "", 0},
        {3, "A on_enter~ X", "", 0},
        // A list without its end marker is read up to the end of the file.
        {1, "spec_fido~\nspec_guard~\n", "", 0},
        {3, "A on_enter~\n", "", 0},
        {0, "Sentinel~ 2\n", "", 0},
        {0, "", "", 0},
    };
    for (const check_case& c : cases) {
        SCOPED_TRACE(c.contents);
        // The console adds up the pauses of all cases, so each case is judged by the difference.
        int paused_before = con_.paused_seconds();
        EXPECT_EQ(check(c.phase, c.contents), std::string("Checking file: TEST.LST\n") + c.report);
        EXPECT_EQ(con_.paused_seconds() - paused_before, c.pauses);
    }
}

TEST_F(list_check, a_missing_file_is_reported_with_a_pause) {
    // Called directly, because check() would first write the file that has to be missing.
    check_list_file("NOFILE.LST", list_check_form::value_and_flag_list);
    EXPECT_EQ(output_, "Checking file: NOFILE.LST\n Could not open file.\n");
    EXPECT_EQ(con_.paused_seconds(), 2);
}

TEST_F(list_check, names_are_found_regardless_of_case) {
    folder_.write_file("actions.lst", "Sentinel~ 2\nEND~\n");
    check_list_file("ACTIONS.LST", list_check_form::value_and_flag_list);
    // The report gives the name as the caller wrote it, not as it stands in the folder.
    EXPECT_EQ(output_, "Checking file: ACTIONS.LST\n");
}

struct malformed_case {
    int16_t phase;
    const char* contents;
    // Counts the line feeds read before the failure, so the first line is 0.
    int line;
};

TEST_F(list_check, a_malformed_number_ends_with_flag_value_expected_and_its_line) {
    // The check reads numbers as flags, which take no sign, so +3 fails as well as -1. In the last
    // case the name runs on to the tilde after "Next", and the word "Third" is met where its
    // number is due, one line feed into the file.
    const malformed_case cases[] = {
        {0, "Below Zero~ -1\nEND~\n", 0},
        {0, "Up~ 1\nDown~ 2\nSigned~ +3\nEND~\n", 2},
        {2, "S Armor~ 1\nS Bless~\nX\n", 2},  // the marker X is read as the number
        {0, "Missing 1\nNext~ Third~ 3\nEND~\n", 1},
    };
    for (const malformed_case& c : cases) {
        SCOPED_TRACE(c.contents);
        try {
            check(c.phase, c.contents);
            // Reached only if no failure was thrown; without it a check that accepted the bad
            // number would pass the test unnoticed.
            ADD_FAILURE() << "the check went through";
        } catch (const parse_failure& failure) {
            EXPECT_EQ(failure.message, "Flag Value Expected");
            EXPECT_EQ(failure.line, c.line);
        }
    }
    // The check's report stays on the screen above the message.
    EXPECT_EQ(find_on_screen("Checking file: TEST.LST"), 1) << screen_dump();
}

TEST_F(list_check, the_line_counter_starts_again_for_every_file) {
    check(0, "A\nB\nC~ 1 END~");
    EXPECT_EQ(check(0, "Split\nname~ 1 END~"),
              "Checking file: TEST.LST\n Newline detected(line 1): Missing '~'?\n");
}

// Files no list should look like: each must end in a clean rejection or a result.
const std::string nasty_files[] = {
    std::string("\0\0\0~\0", 5),
    std::string(70, '~'),
    std::string(5000, '\n'),
    "\xff\xfe\xfd~ 1|\xff",
    "X",
    "END",
    std::string(100000, 'a'),
    "name~ 99999999999999999999|4294967295|1 END~",
    "\r\r\r\n\r~\r\n 3\r\nEND~\r\n",
};

TEST_F(list_check, arbitrary_bytes_never_hang_or_crash_the_check) {
    // Each of the nine files is read in each of the four forms, whether or not its content
    // resembles that form.
    for (int16_t phase : {0, 1, 2, 3}) {
        for (const std::string& bytes : nasty_files) {
            // Cut to 40 bytes, as one of the files is 100000 bytes long.
            SCOPED_TRACE(testing::Message() << "phase " << phase << ": " << bytes.substr(0, 40));
            try {
                check(phase, bytes);
            } catch (const parse_failure& failure) {
                EXPECT_EQ(failure.message, "Flag Value Expected");
            }
            // Searching backwards from position 0 can match only at the very start. The heading
            // has to be there even when the check ended with a failure, so it must be written
            // before the entries are read.
            EXPECT_EQ(output_.rfind("Checking file: TEST.LST\n", 0), 0u);
        }
    }
}

TEST_F(list_check, arbitrary_bytes_never_hang_or_crash_a_lookup) {
    for (const std::string& bytes : nasty_files) {
        SCOPED_TRACE(bytes.substr(0, 40));
        folder_.write_file("TEST.LST", bytes);
        std::string name = "not looked up";
        try {
            // Reads the numbers as signed 16-bit integers, hence "Integer Expected" as the message
            // allowed here; the flags lookup below fails with "Flag Value Expected" on the same
            // files.
            name = lookup_value_name(3, "TEST.LST");
        } catch (const parse_failure& failure) {
            name = failure.message;
        }
        // (the entry of blanks and carriage returns has the empty name and the value 3)
        EXPECT_TRUE(name == "(Unknown)" || name == "Integer Expected" || name.empty()) << name;
        try {
            name = lookup_flags_name(3, "TEST.LST");
        } catch (const parse_failure& failure) {
            name = failure.message;
        }
        EXPECT_TRUE(name == "(Unknown)" || name == "Flag Value Expected" || name.empty()) << name;
    }
}

// Every entry the reader gives, as "marker:name" (the marker only for marked lists).
std::string entries_read(const char* name, list_file_reader::entry_form form) {
    list_file_reader list(name, form);
    std::string entries;
    // After next_entry the marker and name belong to the current entry and the file stands just
    // behind the tilde. In an unmarked list the number has to be taken before the next call, or it
    // would become the start of the following name.
    while (list.next_entry()) {
        if (form == list_file_reader::marked) entries += static_cast<char>(list.marker());
        entries += ":" + list.name() + "|";
        // The caller reads the number; the next entry starts after it.
        if (form == list_file_reader::unmarked) read_flags(list.file());
    }
    return entries;
}

TEST(list_file_reader, walks_the_entries_in_file_order_up_to_the_end_of_the_list) {
    temp_folder folder;
    const struct {
        list_file_reader::entry_form form;
        const char* contents;
        // An entry without a marker starts with the colon, so ":Dark|:No Mobiles|" is two names in
        // file order.
        const char* entries;
    } cases[] = {
        {list_file_reader::unmarked, "Dark~ 1\nNo Mobiles~ 4|8\nEND~\nAfter~ 2\n",
         ":Dark|:No Mobiles|"},
        {list_file_reader::unmarked, "Dark~ 1\n", ":Dark|"},  // no END: the file's end
        {list_file_reader::unmarked, "END~ 1\n", ""},
        {list_file_reader::marked, "S Armor~\nN Fireball~\nX Never~\n", "S:Armor|N:Fireball|"},
        {list_file_reader::marked, "A on_enter~\nP block~\nX\nA after~", "A:on_enter|P:block|"},
        {list_file_reader::marked, "A on_enter~", "A:on_enter|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        folder.write_file("TEST.LST", c.contents);
        EXPECT_EQ(entries_read("test.lst", c.form), c.entries);
    }
    // Opening a missing file does not throw; the reader is then simply empty, and asking it for an
    // entry is allowed.
    list_file_reader missing("MISSING.LST");
    EXPECT_FALSE(missing.is_open());
    EXPECT_FALSE(missing.next_entry());
}

TEST(find_value_entry, tells_a_missing_file_from_a_missing_value) {
    temp_folder folder;
    folder.write_file("DOORS.LST", "None~ 0\nDoor~ 1\nEND~\n");
    std::string name = "untouched";
    EXPECT_EQ(find_value_entry(1, "doors.lst", &name), list_lookup::found);
    EXPECT_EQ(name, "Door");
    // Set back once for both lookups that follow: neither a missing value nor a missing file may
    // write to the name.
    name = "untouched";
    EXPECT_EQ(find_value_entry(2, "doors.lst", &name), list_lookup::not_found);
    EXPECT_EQ(find_value_entry(1, "MISSING.LST", &name), list_lookup::file_missing);
    EXPECT_EQ(name, "untouched");
}

class name_lookup : public ::testing::Test {
protected:
    void SetUp() override {
        // Bars are summed, so "2|1" gives Hidden Door the value 3. The entry behind END has the
        // value 7, which lets a test see that reading stops at the end marker.
        folder_.write_file(
            "DOORS.LST",
            "None~ 0\nDoor~ 1\nHidden Door~ 2|1\nWrong Sign~ -4\nEND~\nAfter End~ 7\n");
        folder_.write_file("RFLAGS.LST", "Dark~ 1\nNo Mobiles~ 4\nDark and Safe~ 1|1024\nEND~\n");
    }
    temp_folder folder_;
    memory_console con_;
};

TEST_F(name_lookup, a_value_shows_the_name_of_its_entry_or_unknown) {
    const struct {
        int16_t value;
        const char* name;
    } cases[] = {
        {0, "None"},        {1, "Door"},      {3, "Hidden Door"},
        {-4, "Wrong Sign"}, {7, "(Unknown)"}, {5, "(Unknown)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(lookup_value_name(c.value, "doors.lst"), c.name);
    }
    EXPECT_EQ(lookup_value_name(0, "MISSING.LST"), "(Unknown)");
}

TEST_F(name_lookup, only_the_exact_bits_of_an_entry_give_its_name) {
    // An entry matches as a whole number, not bit by bit: 1025 is 1 + 1024 and has an entry, while
    // 5 is Dark and No Mobiles together and stays unknown.
    const struct {
        uint32_t value;
        const char* name;
    } cases[] = {
        {1, "Dark"}, {4, "No Mobiles"}, {1025, "Dark and Safe"}, {5, "(Unknown)"}, {0, "(Unknown)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(lookup_flags_name(c.value, "rflags.lst"), c.name);
    }
    EXPECT_EQ(lookup_flags_name(1, "MISSING.LST"), "(Unknown)");
}

TEST_F(name_lookup, names_are_cut_to_79_characters) {
    // Longer than the limit by 41 characters; the number after the name must still be read as 3,
    // so the part cut off has to be consumed as well.
    std::string long_name(120, 'n');
    folder_.write_file("LONG.LST", long_name + "~ 3\nEND~\n");
    EXPECT_EQ(lookup_value_name(3, "LONG.LST"), long_name.substr(0, 79));
}

TEST_F(name_lookup, a_list_without_its_end_marker_gives_unknown) {
    // Neither lookup finds 9, so both run into the end of the file, which has to count as the end
    // of the list and not as a missing number.
    folder_.write_file("OPEN.LST", "Door~ 1\n");
    EXPECT_EQ(lookup_value_name(9, "OPEN.LST"), "(Unknown)");
    EXPECT_EQ(lookup_flags_name(9, "OPEN.LST"), "(Unknown)");
}

// A list file of the working folder wins over the data folder's; the data folder's fills
// in for a missing one, found regardless of case there too.
TEST(list_files_from_the_data_folder, fill_in_for_a_missing_file_and_never_win) {
    temp_folder folder;
    ::mkdir("shipped", 0700);
    folder.write_file("shipped/DOORS.LST", "Shipped door~ 1\nEND~\n");
    folder.write_file("shipped/SPELLS.LST", "S Shipped spell~ 1\nX\n");
    // Has the same value 1 as the shipped list, so the name returned tells which of the two files
    // was read.
    folder.write_file("Doors.lst", "Game's own door~ 1\nEND~\n");
    ::setenv("ZONEWRIGHT_DATA", (folder.path() + "/shipped").c_str(), 1);

    EXPECT_EQ(lookup_value_name(1, "DOORS.LST"), "Game's own door");
    list_file_reader spells("spells.lst", list_file_reader::marked);
    EXPECT_TRUE(spells.next_entry());
    EXPECT_EQ(spells.name(), "Shipped spell");
    EXPECT_EQ(lookup_value_name(1, "RFLAGS.LST"), "(Unknown)");  // in neither place

    ::remove("Doors.lst");
    // The same call as before now reaches the data folder, so the choice between the folders is
    // made anew at each lookup.
    EXPECT_EQ(lookup_value_name(1, "doors.lst"), "Shipped door");
    ::unsetenv("ZONEWRIGHT_DATA");
    // With the variable gone the shipped file is out of reach again, and later tests in the same
    // process do not see the data folder.
    EXPECT_EQ(lookup_value_name(1, "doors.lst"), "(Unknown)");
}

}  // namespace

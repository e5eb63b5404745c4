// The list files shipped in data/: they pass the start-up check and hold what the forms,
// the area file and the walk-through rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "format/list_files.h"
#include "format/read_primitives.h"
#include "platform/memory_console.h"
#include "support/parse_error_catcher.h"

namespace {

struct list_entry {
    char marker;  // spell marker or trigger letter; 0 in the other forms
    std::string name;
    // Stays 0 in the forms names and triggers, whose entries have no number.
    uint32_t number;
};

// Tells entries() which parts to read: values have a name and a number, names a name alone, spells
// a marker, a name and a number, triggers a letter and a name. A wrong form would take a number
// for the start of the next name.
enum class list_form { values, names, spells, triggers };

class shipped_lists : public ::testing::Test {
protected:
    void SetUp() override {
        // The lists are opened by bare name, so the data folder becomes the working folder for the
        // test. The old one is kept because the setting belongs to the whole process and would
        // otherwise carry over to later tests.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(ZW_SOURCE_DIR "/data");
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Reads a list with the basic readers instead of list_file_reader, so the content of the files
    // is judged independently of that class. The parts of an entry are taken in the order they
    // stand in the file: marker, name, number.
    static std::vector<list_entry> entries(const char* file_name, list_form form) {
        std::unique_ptr<text_file> file = text_file::open(file_name);
        EXPECT_NE(file, nullptr) << file_name;
        std::vector<list_entry> result;
        // A missing file has been recorded as a failure above and gives an empty list; a fatal
        // assertion cannot be used in a function that returns a value.
        if (!file) return result;
        read_context in(*file);
        read_context* f = &in;
        for (;;) {
            list_entry entry{0, "", 0};
            if (form == list_form::spells || form == list_form::triggers) {
                entry.marker = static_cast<char>(read_char(f));
                // A spell list ends with a bare X that has no name after it, so the test comes
                // before read_string.
                if (form == list_form::spells && entry.marker == 'X') break;
            }
            read_string(&entry.name, f);
            // Has to come before the number is read, as the end entry has none and read_flags
            // would fail on it.
            if (is_list_end(entry.name, f)) {
                // Every list closes with its own end entry; the end of the file is only
                // the reader's safety net.
                EXPECT_EQ(entry.name, "END") << file_name << " runs to the end of the file";
                break;
            }
            if (form == list_form::values || form == list_form::spells)
                entry.number = read_flags(f);
            result.push_back(entry);
        }
        return result;
    }

    std::filesystem::path previous_;
    memory_console con_;
};

// Lists of a name and a number, whether the number is a plain value or a set of bits; both are
// written alike and pass the same check.
const char* const value_and_flag_lists[] = {
    "ACTIONS.LST", "AFFECTS.LST",  "APPLIES.LST",  "DOORS.LST",  "DAMTYPES.LST",
    "ITYPES.LST",  "LIQTYPES.LST", "OBJFLAGS.LST", "RFLAGS.LST", "SECTORS.LST",
    "WEARLOC.LST", "WEARFLAG.LST", "KLANG.LST",    "PLANG.LST",
};
// Those of the lists above whose numbers are bits, and which therefore have to meet the tighter
// limits of the flag menu as well.
const char* const flag_lists[] = {"ACTIONS.LST", "AFFECTS.LST",  "OBJFLAGS.LST",
                                  "RFLAGS.LST",  "WEARFLAG.LST", "KLANG.LST"};

TEST_F(shipped_lists, the_start_up_check_reports_nothing_but_the_files_it_checks) {
    struct phase_files {
        int16_t phase;
        std::vector<const char*> files;
    };
    const phase_files phases[] = {
        {0, std::vector<const char*>(std::begin(value_and_flag_lists),
                                     std::end(value_and_flag_lists))},
        {1, {"SPECFUNS.LST", "RSPECS.LST"}},
        {2, {"SPELLS.LST"}},
        {3, {"TRIGGERS.LST"}},
        {0, {"AREAFLAG.LST", "RACES.LST"}},  // not part of the start-up check, same form
    };
    std::string output, expected;
    stdout_set_recorder(&output);
    for (const phase_files& p : phases) {
        for (const char* name : p.files) {
            check_list_file(name, static_cast<list_check_form>(p.phase));
            // The heading is the whole report of a file without complaints, so a single stray line
            // end in any list makes the two texts differ.
            expected += std::string("Checking file: ") + name + "\n";
        }
    }
    // Let go here because the recorder points at a local string.
    stdout_set_recorder(nullptr);
    EXPECT_EQ(output, expected);
    EXPECT_EQ(con_.paused_seconds(), 0);
}

TEST_F(shipped_lists, files_are_named_in_capitals_with_line_feed_line_ends) {
    int count = 0;
    for (const auto& item : std::filesystem::directory_iterator(".")) {
        std::string name = item.path().filename().string();
        // Both spellings are let through, so that a file named in small letters reaches the check
        // for capitals and fails there instead of being passed over.
        if (item.path().extension() != ".LST" && item.path().extension() != ".lst") continue;
        SCOPED_TRACE(name);
        ++count;
        EXPECT_TRUE(std::none_of(name.begin(), name.end(), ::islower));
        // Opened as binary, so that no carriage return is dropped by a translation of line ends.
        std::ifstream in(item.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        // Stops the test here if it fails, because back() on an empty string is undefined.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.back(), '\n');
    }
    // The 14 value and flag lists, 2 of names, 1 of spells, 1 of triggers, and the area flags and
    // races. A list added to the folder has to be counted here, and belongs in the check above.
    EXPECT_EQ(count, 20);
}

TEST_F(shipped_lists, item_types_carry_their_fixed_numbers) {
    // Objects store the number and the value forms are chosen by it, so renumbering the list would
    // give existing objects another type.
    const struct {
        int16_t number;
        const char* name;
    } fixed[] = {
        {1, "Light"},     {2, "Scroll"},        {3, "Wand"},       {4, "Staff"},
        {5, "Weapon"},    {6, "Animal Weapon"}, {7, "Fetish"},     {8, "Treasure"},
        {9, "Armor"},     {10, "Potion"},       {11, "Pet Food"},  {12, "Furniture"},
        {13, "Trash"},    {14, "Animal Armor"}, {15, "Container"}, {17, "Drink Container"},
        {18, "Key"},      {19, "Food"},         {20, "Money"},     {22, "Boat"},
        {25, "Fountain"}, {26, "Pill"},         {29, "Ring"},      {33, "Relic"},
    };
    for (const auto& type : fixed) {
        SCOPED_TRACE(type.number);
        EXPECT_EQ(lookup_value_name(type.number, "itypes.lst"), type.name);
    }
    // These need some name, but which one is left open. With the table above every number from 1
    // to 33 is covered.
    for (int16_t number : {16, 21, 23, 24, 27, 28, 30, 31, 32}) {
        SCOPED_TRACE(number);
        EXPECT_NE(lookup_value_name(number, "itypes.lst"), "(Unknown)");
    }
}

TEST_F(shipped_lists, flag_lists_fit_the_flag_menu_and_value_lists_the_picker) {
    for (const char* name : value_and_flag_lists) {
        SCOPED_TRACE(name);
        std::vector<list_entry> list = entries(name, list_form::values);
        EXPECT_FALSE(list.empty());
        // The line "(None)" takes one of the 80, which leaves 79 for entries.
        EXPECT_LE(list.size(), 79u);  // the value picker shows 80 lines with "(None)"
    }
    for (const char* name : flag_lists) {
        SCOPED_TRACE(name);
        std::vector<list_entry> list = entries(name, list_form::values);
        EXPECT_LE(list.size(), 32u);
        // An entry of 0 would have no bit that could be switched on or off.
        for (const list_entry& entry : list) EXPECT_NE(entry.number, 0u) << entry.name;
    }
}

TEST_F(shipped_lists, languages_know_the_none_values_and_every_preferred_one_is_known) {
    std::vector<list_entry> known = entries("KLANG.LST", list_form::values);
    std::vector<list_entry> preferred = entries("PLANG.LST", list_form::values);
    std::set<uint32_t> known_bits;
    for (const list_entry& entry : known) known_bits.insert(entry.number);
    EXPECT_EQ(known_bits.count(0x8000), 1u);
    // 65535 has all 16 low bits set, yet it is looked up as one exact number and needs an entry of
    // its own.
    EXPECT_EQ(lookup_flags_name(65535, "PLANG.LST"), "None");
    for (const list_entry& entry : preferred) {
        SCOPED_TRACE(entry.name);
        // None is the one preferred value that need not be among the known languages.
        if (entry.number != 65535) {
            EXPECT_EQ(known_bits.count(entry.number), 1u);
        }
    }
}

TEST_F(shipped_lists, names_stored_as_single_words_hold_no_blanks) {
    // Special functions, room specials and triggers are read back from the area file
    // as one word.
    const struct {
        const char* file;
        list_form form;
    } lists[] = {{"SPECFUNS.LST", list_form::names},
                 {"RSPECS.LST", list_form::names},
                 {"TRIGGERS.LST", list_form::triggers}};
    for (const auto& list : lists) {
        for (const list_entry& entry : entries(list.file, list.form)) {
            SCOPED_TRACE(entry.name);
            EXPECT_FALSE(entry.name.empty());
            // A word ends at white space when read back, so a name such as "spec one" would return
            // as "spec" and leave "one" on the input.
            EXPECT_EQ(entry.name.find_first_of(" \t\n"), std::string::npos);
        }
    }
    std::vector<list_entry> specials = entries("SPECFUNS.LST", list_form::names);
    EXPECT_TRUE(std::any_of(specials.begin(), specials.end(),
                            [](const list_entry& e) { return e.name == "spec_one_spell"; }));
}

TEST_F(shipped_lists, trigger_letters_read_back_and_include_a_preventing_one) {
    std::vector<list_entry> triggers = entries("TRIGGERS.LST", list_form::triggers);
    for (const list_entry& entry : triggers) {
        SCOPED_TRACE(entry.name);
        // "S" would end the #TRIGGERS block, "*" start a comment, "X" end the check.
        EXPECT_EQ(std::string("S*X").find(entry.marker), std::string::npos);
    }
    // Both kinds have to be there: at least one trigger with the letter P and one with another
    // letter.
    EXPECT_TRUE(std::any_of(triggers.begin(), triggers.end(),
                            [](const list_entry& e) { return e.marker == 'P'; }));
    EXPECT_TRUE(std::any_of(triggers.begin(), triggers.end(),
                            [](const list_entry& e) { return e.marker != 'P'; }));
}

TEST_F(shipped_lists, spells_are_numbered_within_the_pickers_reach) {
    std::vector<list_entry> spells = entries("SPELLS.LST", list_form::spells);
    // With no spells the loop below would check nothing, so an empty list ends the test here.
    ASSERT_FALSE(spells.empty());
    EXPECT_LE(spells.size(), 269u);
    bool has_unoffered = false;
    std::set<uint32_t> numbers;
    for (const list_entry& spell : spells) {
        SCOPED_TRACE(spell.name);
        EXPECT_GE(spell.number, 1u);  // the name lookup of a mobile's spell tries 1 to 499
        EXPECT_LE(spell.number, 499u);
        // insert tells whether the number was new; a spell that repeats an earlier number fails,
        // since a number has to lead to one name.
        EXPECT_TRUE(numbers.insert(spell.number).second);
        // N marks the spells that the pickers for potions and pills leave out, so the list must
        // hold at least one for that rule to have an effect.
        has_unoffered |= spell.marker == 'N';
    }
    EXPECT_TRUE(has_unoffered);
}

}  // namespace

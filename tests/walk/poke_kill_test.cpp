/*
 * Checks the kill and poke commands on the mobiles of the fixture area. Kill prints a fixed battle
 * text around the short description; poke prints a series of sentences built from the mobile's
 * record, the list files and the shop and special sections. Some sentences appear only when the
 * record calls for them, so the tests change one group of fields at a time and look at the lines
 * concerned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/owned_string.h"
#include "model/mob_class.h"
#include "walk_fixture.h"

namespace {

class poke_kill_test : public walk_test {
protected:
    // What poking the gate guard answers once its record has been changed.
    std::string poke_guard_after(const std::function<void(mob_class& guard)>& change) {
        // The change is made in the loaded area and lasts until the next reload. A test that pokes
        // in a loop therefore has to set all the fields it depends on in each case.
        change(*find_mobile(3000));
        return answer("poke guard");
    }
};

// The name is capitalized where it opens a sentence and left as written elsewhere. The second kill
// finds the same guard by its other keyword, as the first has not taken it out of the area.
TEST_F(poke_kill_test, kill_writes_the_battle_with_the_short_description) {
    EXPECT_EQ(answer("kill guard"),
              "You *** ANNIHILATE *** the gate guard!\n"
              "The gate guard is DEAD!!\n"
              "You receive 0 experience points.\n"
              "You hear the gate guard's death cry.\n"
              "\n"
              "Lord Tavin resurrects the gate guard.\n");
    free_string(find_mobile(3000)->short_description);
    EXPECT_EQ(answer("k soldier"),
              "You *** ANNIHILATE *** *No Short Description*!\n"
              "*No Short Description* is DEAD!!\n"
              "You receive 0 experience points.\n"
              "You hear *No Short Description*'s death cry.\n"
              "\n"
              "Lord Tavin resurrects *No Short Description*.\n");
}

// Only mobiles in the builder's room can be named. The second guard that look would find is the
// statue, so poke refuses 2.guard.
TEST_F(poke_kill_test, refusals) {
    struct case_t {
        const char* line;
        const char* answer;
    } cases[] = {
        {"kill", "Kill whom?\n"},
        {"poke", "Poke whom?\n"},
        {"kill captain", "They aren't here.\n"},  // in another room
        {"poke 2.guard", "They aren't here.\n"},  // objects do not count for poke
        {"poke Guard", "They aren't here.\n"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(answer(c.line), c.answer);
    }
}

TEST_F(poke_kill_test, poke_tells_everything_about_a_shopkeeper) {
    // The captain knows languages 3 = 1 + 2, common and elvish, and speaks 1, common. Her shop and
    // her special function come from sections of their own, and each adds one line at the end.
    EXPECT_EQ(walk({"goto captain", "poke captain"}).at(2),
              "You poke her in the ribs.\n"
              "\n"
              "The captain says 'Hello, let me tell you about myself'.\n"
              "\n"
              "The captain says 'I'm level 20, and my alignment is -500'.\n"
              "The captain says 'My action flags are... oh, I don't have any of those. *sniff*'.\n"
              "The captain says 'My affect flags are... oh, I don't have any of those. *sniff*'.\n"
              "The captain says 'I'm not an animal, and I can wear equipment'.\n"
              "The captain says (in common) 'My known languages are common, and elvish'.\n"
              "The captain says 'I have the special function spec_thief'.\n"
              "The captain says 'and I'm a shopkeeper'.\n");
}

TEST_F(poke_kill_test, poke_without_languages_special_or_shop) {
    // Action flags 5 = 1 + 4 give two names. Affect flags 130 = 2 + 128 give just one, since
    // AFFECTS.LST has no entry for 128; the wording "consist of only" follows the number of names
    // found, not of bits set.
    EXPECT_EQ(answer("poke guard"),
              "You poke him in the ribs.\n"
              "\n"
              "The gate guard says 'Hello, let me tell you about myself'.\n"
              "\n"
              "The gate guard says 'I'm level 12, and my alignment is 500'.\n"
              "The gate guard says 'My action flags are sentinel, and aggressive'.\n"
              "The gate guard says 'My affect flags consist of only invisible'.\n"
              "The gate guard says 'I'm not an animal, and I can wear equipment'.\n");
}

// The line of the poke's answer that starts with the text, or "" when there is none.
std::string line_starting(const std::string& text, const std::string& start) {
    size_t at = text.find(start);
    if (at == std::string::npos) return "";
    // The + 1 keeps the line end, so expected texts must end with one too.
    return text.substr(at, text.find('\n', at) - at + 1);
}

TEST_F(poke_kill_test, pronoun_animal_and_wear_lines) {
    // Sex 0 is it, 1 is him and all other tested values, 7 and -1 included, are her. For animal
    // and no_wear only 1 means yes; the case with 2 in both reads like 0.
    struct case_t {
        int16_t sex;
        int16_t animal;
        int16_t no_wear;
        const char* poked;
        const char* animal_line;
    } cases[] = {
        {0, 1, 1, "You poke it in the ribs.\n", "I'm an animal, and I can't wear equipment'.\n"},
        {1, 0, 1, "You poke him in the ribs.\n",
         "I'm not an animal, and I can't wear equipment'.\n"},
        {2, 1, 0, "You poke her in the ribs.\n", "I'm an animal, and I can wear equipment'.\n"},
        {7, 2, 2, "You poke her in the ribs.\n", "I'm not an animal, and I can wear equipment'.\n"},
        {-1, 0, 0, "You poke her in the ribs.\n",
         "I'm not an animal, and I can wear equipment'.\n"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.sex);
        std::string text = poke_guard_after([&](mob_class& guard) {
            guard.sex = c.sex;
            guard.animal = c.animal;
            guard.no_wear = c.no_wear;
        });
        EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.poked);
        // The two starts exclude each other, so one search returns "" and the sum is the line that
        // was printed. If both sentences appeared, the sum would be too long and the comparison
        // would fail.
        EXPECT_EQ(line_starting(text, "The gate guard says 'I'm not an animal") +
                      line_starting(text, "The gate guard says 'I'm an animal"),
                  std::string("The gate guard says '") + c.animal_line);
    }
}

// The line is left out where the known languages include 0x8000 and the preferred one is 65535. A
// change to either is enough: preferred 2 brings the line although 0x8000 is still set, and known
// 5 = 1 + 4 brings it although the speech is unknown. Known 0 is not the same as untouched and
// gives the sentence for no names.
TEST_F(poke_kill_test, the_languages_line_only_for_a_mobile_given_languages) {
    struct case_t {
        uint32_t known;
        uint32_t preferred;
        const char* line;
    } cases[] = {
        {0x8000, 65535, ""},  // as created
        {0x8000 | 1, 65535, ""},
        {0x8000, 2,
         "The gate guard says (in elvish) 'My known languages consist of only no language'.\n"},
        {1 | 4, 65535,
         "The gate guard says (in unknown) 'My known languages are common, and dwarvish'.\n"},
        {0, 1,
         "The gate guard says (in common) 'My known languages are... oh, I don't have any of "
         "those. *sniff*'.\n"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        std::string text = poke_guard_after([&](mob_class& guard) {
            guard.languages_known = c.known;
            guard.preferred_language = c.preferred;
        });
        EXPECT_EQ(line_starting(text, "The gate guard says (in "), c.line);
    }
}

TEST_F(poke_kill_test, a_missing_list_file_leaves_the_sentence_open) {
    // This takes the file away, as the text is empty.
    write_list_file("AFFECTS.LST", "");
    std::string text = answer("poke guard");
    // The report ends neither the quote nor the line, so the next sentence follows directly after
    // "opened*". The two blanks before it are the sentence's own and the one that opens the
    // report.
    EXPECT_NE(text.find("The gate guard says 'My affect flags  *File 'AFFECTS.LST' couldn't be "
                        "opened*The gate guard says 'I'm not an animal"),
              std::string::npos)
        << text;
}

}  // namespace

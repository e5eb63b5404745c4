/*
 * Checks that extra descriptions, pairs of keywords and text in a linked list, are read, appended,
 * written and freed with their order and text intact. The tests grow the fixture's list through
 * read_entry or append_extra_description. The list outlives each read, so the entries of several
 * calls add up within one test.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "format/read_context.h"
#include "model/extra_desc_class.h"
#include "written_text.h"

namespace {

class extra_descriptions : public ::testing::Test {
protected:
    void TearDown() override { free_extra_descriptions(list); }

    // Reads one entry as an owner's reader does after the letter "E".
    void read_entry(const std::string& bytes) {
        text_file f_bytes(bytes);
        read_context f(f_bytes);
        // The end is looked up afresh for each entry, so one read after append_extra_description
        // still lands behind the appended record.
        list_end<extra_description> end(list);
        read_extra_description(end, &f);
    }
    std::string written(const extra_description& entry) {
        return written_text([&](area_output& out) { write_extra_description(entry, out); });
    }

    extra_description* list = nullptr;
};

TEST_F(extra_descriptions, entries_are_read_to_the_end_of_the_list_and_written_back) {
    // The line break after the E and the blank line before the tilde are dropped, while the indent
    // of an inner line stays.
    read_entry("\nstatue old~\nThe statue is old.\n  Moss covers it.\n\n~\n");
    read_entry("~\nNo keywords here.\n~\n");
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->keywords, "statue old");
    EXPECT_STREQ(list->description, "The statue is old.\n  Moss covers it.");
    ASSERT_NE(list->next, nullptr);
    EXPECT_STREQ(list->next->keywords, "");
    EXPECT_EQ(list->next->next, nullptr);

    EXPECT_EQ(written(*list), "E\nstatue old~\nThe statue is old.\n  Moss covers it.\n~\n");
    EXPECT_EQ(written(*list->next), "E\n~\nNo keywords here.\n~\n");
}

TEST_F(extra_descriptions, an_unset_string_is_written_empty) {
    extra_description* entry = append_extra_description(list);
    EXPECT_EQ(entry->keywords, nullptr);
    EXPECT_EQ(entry->description, nullptr);
    // A null string gives the same bytes as an empty one, and the description still gets its line
    // break before the tilde.
    EXPECT_EQ(written(*entry), "E\n~\n\n~\n");
    replace_string(entry->keywords, "door");
    EXPECT_EQ(written(*entry), "E\ndoor~\n\n~\n");
}

TEST_F(extra_descriptions, a_new_record_goes_after_the_ones_read) {
    read_entry("first~ one~");
    extra_description* added = append_extra_description(list);
    read_entry("third~ three~");
    EXPECT_EQ(list->next, added);
    ASSERT_NE(added->next, nullptr);
    EXPECT_STREQ(added->next->keywords, "third");
}

TEST_F(extra_descriptions, freeing_empties_the_list) {
    read_entry("a~ b~");
    append_extra_description(list);
    // The pointer must come back null, because TearDown frees the same list again.
    free_extra_descriptions(list);
    EXPECT_EQ(list, nullptr);
}

}  // namespace

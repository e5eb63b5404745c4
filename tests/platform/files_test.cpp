/*
 * Checks how files are found, listed, removed and read. Names are resolved ignoring case inside a
 * temporary folder, so the tests need a file system that keeps exact.txt and EXACT.TXT apart.
 * Reading is tested at two levels: whole files as raw bytes under a size limit, and text_file,
 * which hands out one character at a time and tidies line ends. The text_file tests at the end
 * work on strings and need no folder.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace {

// A folder whose names differ from the ones the program asks for only in case.
class files_test : public ::testing::Test {
protected:
    void SetUp() override {
        // The text of a file is its own name, so what is read tells which file was opened. Several
        // names are near misses for the listing: a longer ending, another extension, a leading dot
        // and, below, a folder.
        for (const char* name : {"ACTIONS.LST", "exact.txt", "EXACT.TXT", "b.ARE", "A.are",
                                 "a2.are", "zone.are.bak", "zone.txt", ".hidden.are"})
            folder.write_file(name, name);
        ::mkdir("folder.are", 0700);
    }
    temp_folder folder;
};

TEST_F(files_test, names_are_matched_ignoring_case) {
    const struct {
        const char* asked;
        const char* resolved;
        bool exists;
    } cases[] = {
        {"actions.lst", "ACTIONS.LST", true},
        {"Actions.Lst", "ACTIONS.LST", true},
        {"exact.txt", "exact.txt", true},  // the exact name wins over another case
        {"EXACT.TXT", "EXACT.TXT", true},
        {"new.are", "new.are", false},  // a new file keeps the name given
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        // Resolving does not require the file to exist: new.are matches nothing and comes back
        // unchanged, which lets it be used for a file about to be created.
        EXPECT_EQ(resolve_file_name(c.asked), c.resolved);
        EXPECT_EQ(file_exists(c.asked), c.exists);
    }
}

TEST_F(files_test, removing_a_file_finds_it_ignoring_case) {
    EXPECT_TRUE(remove_file("actions.lst"));
    EXPECT_FALSE(folder.has_file("ACTIONS.LST"));
    // The first call removed the sole match, so the same name now reports failure.
    EXPECT_FALSE(remove_file("actions.lst"));
}

TEST_F(files_test, listing_takes_visible_ordinary_files_of_the_extension_in_name_order) {
    EXPECT_EQ(list_files_with_extension(".are"),
              (std::vector<std::string>{"A.are", "a2.are", "b.ARE"}));
}

TEST_F(files_test, opening_reads_the_file_ignoring_case_and_missing_gives_null) {
    std::unique_ptr<text_file> file = text_file::open("actions.lst");
    ASSERT_NE(file, nullptr);
    std::string read;
    // The character is kept in an int so that end_of_file stays distinct from the bytes; it is
    // narrowed only after the comparison.
    for (int c = file->get(); c != text_file::end_of_file; c = file->get()) read += (char)c;
    EXPECT_EQ(read, "ACTIONS.LST");
    EXPECT_EQ(text_file::open("missing.lst"), nullptr);
}

// Anything else in a file's place is refused at once: a FIFO would block the open or the
// reading, a device such as /dev/zero never ends, a folder holds no text.
TEST_F(files_test, only_regular_files_are_opened) {
    ASSERT_EQ(::mkfifo("PIPE.LST", 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", "ZERO.ARE"), 0);
    ASSERT_EQ(::symlink("/dev/null", "NULL.ARE"), 0);
    // Links are judged by what they lead to: this one reaches an ordinary file and opens, while
    // the two above reach devices and are refused.
    ASSERT_EQ(::symlink("b.ARE", "LINK.ARE"), 0);
    const struct {
        const char* name;
        bool opened;
    } cases[] = {
        {"pipe.lst", false}, {"folder.are", false}, {"ZERO.ARE", false},
        {"NULL.ARE", false}, {"LINK.ARE", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<text_file> file(text_file::open(c.name));
        EXPECT_EQ(file != nullptr, c.opened);
    }
}

TEST_F(files_test, a_file_is_read_whole_up_to_the_limit_and_refused_beyond_it) {
    std::string large(300000, 'x');
    // A zero byte in the middle shows that the contents are taken by length and do not stop there
    // as a C string would.
    large[150000] = '\0';
    folder.write_file("EMPTY.ARE", "");
    folder.write_file("LARGE.ARE", large);
    const struct {
        const char* name;
        // The limit is inclusive: 300000 bytes pass within 300000 and are refused within 299999. A
        // refused file gives no bytes, not a shortened text.
        size_t limit;
        file_contents::outcome result;
        std::string bytes;
    } cases[] = {
        {"EMPTY.ARE", 0, file_contents::read, ""},
        {"LARGE.ARE", any_file_size, file_contents::read, large},
        {"LARGE.ARE", large.size(), file_contents::read, large},
        {"LARGE.ARE", large.size() - 1, file_contents::too_large, ""},
        {"b.ARE", 5, file_contents::read, "b.ARE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(c.limit));
        file_contents contents = read_regular_file(c.name, c.limit);
        EXPECT_EQ(contents.result, c.result);
        EXPECT_EQ(contents.bytes, c.bytes);
    }
}

TEST(text_file_reading, carriage_return_is_dropped_only_before_a_line_feed) {
    // A whole run of CRs goes when a line feed follows, so "a\r\r\nb" reads as "a\nb". The three
    // CRs before b stay, which means the reader has to look past the run before it can decide.
    const struct {
        const char* name;
        std::string bytes;
        std::string read;
    } cases[] = {
        {"CR LF", "a\r\nb", "a\nb"},      {"lone CR", "a\rb", "a\rb"},
        {"CR CR LF", "a\r\r\nb", "a\nb"}, {"CRs not ending a line", "\r\r\rb\r\n", "\r\r\rb\n"},
        {"CR at the end", "x\r", "x\r"},  {"bytes above 127", "\xff\x80", "\xff\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text_file file(c.bytes);
        std::string read;
        // Bytes such as 0xff must come out as characters and not be taken for end_of_file, or the
        // loop would stop early.
        for (int ch = file.get(); ch != text_file::end_of_file; ch = file.get()) read += (char)ch;
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(file.get(), text_file::end_of_file) << "the end stays the end";
        EXPECT_TRUE(file.at_end());
    }
}

TEST(text_file_reading, one_byte_can_be_given_back) {
    text_file file("ab");
    EXPECT_EQ(file.get(), 'a');
    file.unget('a');
    // A byte given back counts as unread, so the end is not reported until it has been taken
    // again.
    EXPECT_FALSE(file.at_end());
    EXPECT_EQ(file.get(), 'a');
    EXPECT_EQ(file.get(), 'b');
    file.unget(text_file::end_of_file);  // nothing to give back
    EXPECT_TRUE(file.at_end());
    // Giving back works even after the last byte was read: b is returned once more and then the
    // end follows.
    file.unget('b');
    EXPECT_EQ(file.get(), 'b');
    EXPECT_EQ(file.get(), text_file::end_of_file);
}

}  // namespace

// A loaded file that a save would rewrite keeps its own bytes as STEM.ORG, and shop lines of
// the older form are read all the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "menus/load_area.h"
#include "model/area_class.h"
#include "support/editor_fixture.h"
#include "support/temp_folder.h"
#include "ui/status_line.h"

namespace {

class loaded_file_form : public editor_test {
protected:
    // Loads the only area file of the folder.
    void load() {
        // Queues the keys that load_area() will read: Enter takes the one file listed. The 'N' is
        // added only when an area is present, for without one the question does not come and the
        // key would be left over, failing script_done().
        start_status_action();
        con.key(key_enter);
        if (area.area_number != -1) con.key('N');  // not saved first
        ASSERT_EQ(load_area(area), 1);
        EXPECT_TRUE(con.script_done());
    }
    area_class area;
};

// Read once, before the tests run. They work on copies, and some compare saved files with it byte
// for byte.
const std::string sample = read_source_file("data/KEEP.ARE");

// The sample with its header line in another tool's spacing, and with CR LF line ends.
std::string with_header_spacing(std::string text) {
    // Only this line is changed, which is why the load reports exactly 1 line. The text must match
    // the sample: if find() gave npos, replace() would throw.
    const std::string header = "#AREA { 5 30} Wren     The Old Keep~  F 0";
    text.replace(text.find(header), header.size(), "#AREA {5 30} Wren The Old Keep~ F 0");
    return text;
}

TEST_F(loaded_file_form, a_file_in_another_form_keeps_its_bytes_and_the_load_says_so) {
    const std::string other_form = with_header_spacing(sample);
    folder.write_file("KEEP.ARE", other_form);
    load();
    EXPECT_EQ(folder.read_file("KEEP.ORG"), other_form);
    // The kept original and the message are checked together here; later tests have the one
    // without the other.
    EXPECT_EQ(status_message(), "Original kept as KEEP.ORG: saving rewrites 1 line.");
}

TEST_F(loaded_file_form, an_org_already_there_stays_as_it_is_and_nothing_is_said) {
    folder.write_file("KEEP.ARE", with_header_spacing(sample));
    // The lower-case name shows that the search for an existing original ignores case. An
    // upper-case KEEP.ORG beside it would mean that it was missed.
    folder.write_file("keep.org", "the first original");
    load();
    EXPECT_EQ(folder.read_file("keep.org"), "the first original");
    EXPECT_FALSE(folder.has_file("KEEP.ORG"));
    // Looks for the one word, so the status line may still say something else about the load.
    EXPECT_EQ(status_message().find("Original"), std::string::npos) << status_message();
}

TEST_F(loaded_file_form, a_file_in_this_form_keeps_none_whatever_its_line_ends) {
    std::string crlf;
    for (char c : sample) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The second pass loads over the area from the first, so load() also answers the question
    // about saving with 'N'.
    for (const std::string& bytes : {sample, crlf}) {
        folder.write_file("KEEP.ARE", bytes);
        load();
        EXPECT_FALSE(folder.has_file("KEEP.ORG"));
    }
}

TEST_F(loaded_file_form, only_other_reset_comments_keep_the_original_without_a_word) {
    std::string other_comments = sample;
    const std::string comment = "* the gate guard -> Before the Keep Gate";
    // Changes nothing but a comment, so the file differs from what a save writes without any of
    // its data being different.
    other_comments.replace(other_comments.find(comment), comment.size(), "* guard at the gate");
    folder.write_file("KEEP.ARE", other_comments);
    load();
    EXPECT_EQ(folder.read_file("KEEP.ORG"), other_comments);
    EXPECT_EQ(status_message().find("Original"), std::string::npos) << status_message();
}

// The sample with its shop lines in the older form: no race after the closing hour.
std::string with_older_shop_lines(bool with_comments) {
    std::string text = sample;
    // The 0 between the closing hour 22 and the '*' is the race; both replacements leave it out.
    // Without the comment the line simply ends after 22, so the reader meets the missing number in
    // two ways.
    const std::string line = "1202  19 17 0 0 0  100 100  5 22  0 * the cook";
    text.replace(text.find(line), line.size(),
                 with_comments ? "1202  19 17 0 0 0  100 100  5 22 * the cook"
                               : "1202  19 17 0 0 0  100 100  5 22");
    return text;
}

TEST_F(loaded_file_form, older_shop_lines_are_read_again_with_the_race_human) {
    for (bool with_comments : {true, false}) {
        SCOPED_TRACE(with_comments ? "with comments" : "without comments");
        // The second pass must not find traces of the first: an original already there is left as
        // it is, so the KEEP.ORG of the first pass would fail the last check.
        area.clear();
        std::remove((folder.path() + "/KEEP.ORG").c_str());
        folder.write_file("KEEP.ARE", with_older_shop_lines(with_comments));
        load();
        EXPECT_EQ(status_message(), "Older shop lines: 1 shop given the race Human.");
        // KEEP.QBK holds the area in today's form. It equals the sample in both passes, so the
        // race 0 is back in the line, and so is the comment that one variant lacks.
        EXPECT_EQ(folder.read_file("KEEP.QBK"), sample);
        EXPECT_EQ(folder.read_file("KEEP.ORG"), with_older_shop_lines(with_comments));
    }
}

TEST_F(loaded_file_form, a_file_that_fails_elsewhere_is_not_read_again) {
    // Each case puts a second fault into a file that already has the older shop line, so that line
    // alone must not lead to another reading.
    const struct {
        const char* what;
        const char* from;
        const char* to;
    } cases[] = {
        {"a bad number in a shop line", "1202  19 17 0 0 0", "1202  19 x 0 0 0"},
        {"a bad mobile", "#1203", "#x1203"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = with_older_shop_lines(true);
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        folder.write_file("KEEP.ARE", text);
        start_status_action();
        // The keys are queued here and not through load(), which requires the load to succeed.
        con.key(key_enter);
        con.key(key_enter);  // closes the parse error's window
        EXPECT_EQ(load_area(area), -1);
        // The failed load leaves no area behind, so the next case meets no question about saving
        // either.
        EXPECT_EQ(area.area_number, -1);
        EXPECT_NE(status_message().find("could not be loaded"), std::string::npos)
            << status_message();
    }
}

}  // namespace

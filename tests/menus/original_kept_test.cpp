// A loaded file that a save would rewrite keeps its own bytes as STEM.ORG.
#include <gtest/gtest.h>

#include <string>

#include "menus/load_area.h"
#include "model/area_class.h"
#include "support/editor_fixture.h"
#include "support/temp_folder.h"
#include "ui/status_line.h"

namespace {

class original_kept : public editor_test {
protected:
    // Loads the only area file of the folder.
    void load() {
        start_status_action();
        con.key(key_enter);
        // A test that loads twice has an area in memory the second time, with a number other than
        // -1, and load_area then asks a question that takes one more key.
        if (area.area_number != -1) con.key('N');  // not saved first
        ASSERT_EQ(load_area(area), 1);
        EXPECT_TRUE(con.script_done());
    }
    area_class area;
};

const std::string sample = read_source_file("data/KEEP.ARE");

// The sample with its header line in another tool's spacing, and with CR LF line ends.
std::string with_header_spacing(std::string text) {
    // Has to match the sample's header to the letter: if find came back with npos, replace would
    // throw std::out_of_range.
    const std::string header = "#AREA { 5 30} Wren     The Old Keep~  F 0";
    text.replace(text.find(header), header.size(), "#AREA {5 30} Wren The Old Keep~ F 0");
    return text;
}

TEST_F(original_kept, a_file_in_another_form_keeps_its_bytes_and_the_load_says_so) {
    const std::string other_form = with_header_spacing(sample);
    folder.write_file("KEEP.ARE", other_form);
    load();
    EXPECT_EQ(folder.read_file("KEEP.ORG"), other_form);
    EXPECT_EQ(status_message(), "Original kept as KEEP.ORG: saving rewrites 1 line.");
}

TEST_F(original_kept, an_org_already_there_stays_as_it_is_and_nothing_is_said) {
    folder.write_file("KEEP.ARE", with_header_spacing(sample));
    // The name is in small letters, yet it counts as the original of KEEP.ARE, so neither a second
    // copy nor a message may follow.
    folder.write_file("keep.org", "the first original");
    load();
    EXPECT_EQ(folder.read_file("keep.org"), "the first original");
    EXPECT_FALSE(folder.has_file("KEEP.ORG"));
    EXPECT_EQ(status_message().find("Original"), std::string::npos) << status_message();
}

TEST_F(original_kept, a_file_in_this_form_keeps_none_whatever_its_line_ends) {
    std::string crlf;
    for (char c : sample) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Both forms load into the same area, the second while the first one's records are still
    // there.
    for (const std::string& bytes : {sample, crlf}) {
        folder.write_file("KEEP.ARE", bytes);
        load();
        EXPECT_FALSE(folder.has_file("KEEP.ORG"));
    }
}

TEST_F(original_kept, only_other_reset_comments_keep_the_original_without_a_word) {
    std::string other_comments = sample;
    // The comment of one reset differs here and nothing else, so the copy is kept although the
    // status line stays silent.
    const std::string comment = "* the gate guard -> Before the Keep Gate";
    other_comments.replace(other_comments.find(comment), comment.size(), "* guard at the gate");
    folder.write_file("KEEP.ARE", other_comments);
    load();
    EXPECT_EQ(folder.read_file("KEEP.ORG"), other_comments);
    EXPECT_EQ(status_message().find("Original"), std::string::npos) << status_message();
}

}  // namespace

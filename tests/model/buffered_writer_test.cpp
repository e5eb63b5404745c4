// The buffered writer writes the same bytes whatever the size of its buffer, for every area
// the tests and the fuzzers hold and for strings longer than the buffer, in both line ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "format/area_output.h"
#include "format/parse_error.h"
#include "model/area_writer.h"
#include "platform/memory_console.h"
#include "support/area_file_loading.h"
#include "support/line_ends.h"
#include "support/temp_folder.h"

namespace {

// Through the smallest buffer there is, so that every piece of the writer meets a full one.
std::string written_through_small_buffer(area_class& area) {
    std::string text;
    string_sink sink(text);
    char buffer[area_output::min_capacity];
    area_output out(sink, buffer, sizeof buffer, area.crlf_line_ends);
    write_area_blocks(area, out);
    EXPECT_TRUE(out.finish());
    return text;
}

// Strings longer than the save buffer, with line breaks inside them and in the comments
// that name them.
std::string area_with_long_strings() {
    const std::string long_text(3 << 20, 'x');
    return "#AREA {10 20} Tester  Long~\n#MOBILES\n#3001\nlong~\n" + long_text +
           "\nshort\rline~\n" + long_text + "\n~\n" + long_text +
           "\n~\n0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n#0\n"
           "#ROOMS\n#3001\nThe\nroom~\n" +
           long_text +
           "\n~\n30 0 1\nS\n#0\n"
           "#RESETS\nM 0 3001 1 3001\nS\n#SHOPS\n3001 0 0 0 0 0 100 100 0 23 0\n0\n#$\n";
}

// The file saved, the bytes in memory and the bytes through the smallest buffer agree, and
// the CR LF file is the LF file with its line feeds converted.
void expect_buffers_agree(area_class& area, temp_folder& folder, const std::string& what) {
    SCOPED_TRACE(what);
    area.crlf_line_ends = false;
    const std::string lf = area_file_bytes(area);
    for (bool crlf : {false, true}) {
        SCOPED_TRACE(crlf ? "with CR LF" : "with LF");
        area.crlf_line_ends = crlf;
        const std::string expected = crlf ? with_crlf(lf) : lf;
        ASSERT_EQ(area_file_bytes(area), expected);
        ASSERT_EQ(written_through_small_buffer(area), expected);
        ASSERT_EQ(write_area_file_quietly(area, "OUT.ARE"), nullptr);
        ASSERT_EQ(folder.read_file("OUT.ARE"), expected);
    }
}

TEST(buffered_writer, writes_the_same_bytes_through_a_buffer_of_any_size) {
    memory_console con;
    temp_folder folder;
    area_class area;
    const std::vector<std::string> paths = area_files_of_tests_and_corpora();
    size_t loaded = 0;
    for (const std::string& path : paths) {
        // A malformed file of the corpus: nothing is written for it.
        if (guarded_read([&] { load_area_text(area, read_whole_file(path)); })) continue;
        ++loaded;
        expect_buffers_agree(area, folder, path);
    }
    // The golden files, the world of the checker and a good part of each corpus read.
    EXPECT_GE(loaded * 3, paths.size());
    load_area_text(area, area_with_long_strings());
    expect_buffers_agree(area, folder, "strings longer than the buffer");
}

// A sink that refuses every bufferful after the first.
class first_bufferful_only : public output_sink {
public:
    bool take(const char*, size_t) override {
        ++takes;
        return false;
    }
    int takes = 0;
};

// A sink that keeps using what it took until its next take or settle, as the writing
// thread does: it notes each bufferful and checks, when the next one comes, that the
// output has left it alone meanwhile.
class holding_sink : public output_sink {
public:
    bool take(const char* bytes, size_t size) override {
        check_held();
        held_ = bytes;
        copy_.assign(bytes, size);
        return true;
    }
    bool holds_bytes() const override { return true; }
    bool settle() override {
        check_held();
        return true;
    }
    std::string text;

private:
    void check_held() {
        if (!held_) return;
        EXPECT_EQ(std::string(held_, copy_.size()), copy_) << "overwritten while held";
        text += copy_;
        held_ = nullptr;
    }
    const char* held_ = nullptr;
    std::string copy_;
};

TEST(buffered_writer, a_sink_that_holds_its_bytes_gets_the_halves_of_the_buffer_in_turn) {
    memory_console con;
    area_class area;
    load_area_text(area, read_source_file("data/KEEP.ARE"));
    for (bool crlf : {false, true}) {
        area.crlf_line_ends = crlf;
        holding_sink sink;
        char buffer[area_output::min_capacity];
        area_output out(sink, buffer, sizeof buffer, crlf);
        write_area_blocks(area, out);
        ASSERT_TRUE(out.finish());
        EXPECT_EQ(sink.text, area_file_bytes(area));
    }
}

TEST(buffered_writer, a_sink_that_stops_the_writing_is_handed_nothing_more) {
    memory_console con;
    area_class area;
    load_area_text(area, area_with_long_strings());
    first_bufferful_only sink;
    EXPECT_FALSE(write_area_in_its_line_ends(area, sink));
    EXPECT_EQ(sink.takes, 1);
}

}  // namespace

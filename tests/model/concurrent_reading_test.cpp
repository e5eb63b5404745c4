// Areas read at the same time on different threads share nothing: each gives the records
// it gives when read alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "format/parse_error.h"
#include "format/read_context.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"
#include "support/written_text.h"

using namespace std::string_literals;

namespace {

// The area read apart and saved as loading and saving would; its dropped lines counted
// in, and a parse error shown as its message and line.
std::string read_and_write(const std::string& bytes) {
    separate_area read;
    text_file file(bytes);
    read_context in(file, "AREA.ARE");
    if (std::optional<parse_failure> failure =
            guarded_read([&] { read_area_file(read.area, &in); }))
        return parse_failure_text(*failure);
    arrange_read_area(read.area);
    return written_text([&](area_output& out) { write_area_blocks(read.area, out); }) + "dropped " +
           std::to_string(in.dropped.size());
}

TEST(concurrent_reading, two_areas_read_at_once_give_what_each_gives_alone) {
    const std::string keep = read_source_file("data/KEEP.ARE");
    // A different area: its own records, a byte 0 in a name, a shop of a missing mobile.
    std::string other = keep;
    other.insert(other.find("#MOBILES\n") + 9,
                 "#4200\nzero\0byte~\na mobile~\nA mobile.\n~\n~\n1 0 0 S\n1 0 0 0d0+0 0d0+0\n"
                 "0 0\n8 8 1\n"s);
    other.insert(other.find("#SHOPS\n") + 7, "9999 1 2 3 4 5 100 100 0 23 0\n");
    const std::string bad = keep.substr(0, keep.find("#ROOMS")) + "#ROOMS\n#1200\nx~\nx~\n";
    const std::string inputs[] = {keep, other, bad};
    std::string alone[3];
    for (int i = 0; i < 3; ++i) alone[i] = read_and_write(inputs[i]);
    ASSERT_NE(alone[0], alone[1]);
    ASSERT_NE(alone[1].find("zero"), std::string::npos);
    EXPECT_NE(alone[1].find(std::string("zero\0byte", 9)), std::string::npos);
    EXPECT_EQ(alone[1].substr(alone[1].size() - 9), "dropped 1");
    EXPECT_EQ(alone[2].substr(0, 17), "Integer Expected\n");

    for (int round = 0; round < 20; ++round) {
        std::string together[3];
        std::thread threads[3];
        for (int i = 0; i < 3; ++i)
            threads[i] = std::thread([&, i] { together[i] = read_and_write(inputs[i]); });
        for (std::thread& thread : threads) thread.join();
        for (int i = 0; i < 3; ++i) ASSERT_EQ(together[i], alone[i]) << "area " << i;
    }
}

}  // namespace

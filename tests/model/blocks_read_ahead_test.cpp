// Reading an area file with its entries read ahead on other threads gives what reading it
// on one thread gives: the same records in the same list order with the same line numbers,
// and the same parse error with the same records read before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/parse_error.h"
#include "format/read_context.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/text_file.h"
#include "support/line_ends.h"
#include "support/temp_folder.h"
#include "support/written_text.h"

namespace {

struct read_ahead {
    size_t smallest_piece;
    size_t most_pieces;
};

constexpr read_ahead on_one_thread{0, 0};

// Each list in its order, with every line number the reader keeps.
std::string lists_of(const area_records& records) {
    std::string text;
    auto add = [&text](const char* what, long long a, long long b = 0, long long c = 0) {
        text += std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                std::to_string(c) + "\n";
    };
    for (const mob_class* mob = records.mobs; mob; mob = mob->next)
        add("mob", mob->vnum, mob->line, mob->special_line);
    for (const obj_class* obj = records.objects; obj; obj = obj->next) {
        add("obj", obj->vnum, obj->line, obj->long_description_line);
        add("obj lines", obj->type_line, obj->values_line, obj->weight_line);
    }
    for (const room_class* room = records.rooms; room; room = room->next) {
        add("room", room->vnum, room->line, room->description_line);
        for (const room_exit& exit : room->exits) add("exit", exit.line, exit.replaced_line);
    }
    for (const reset_class* list : records.resets)
        for (const reset_class* reset = list; reset; reset = reset->next)
            add("reset", reset->type, reset->argument1, reset->line);
    return text;
}

// Everything a read leaves: the lists, the bytes they save as, and the reader's state, or
// the parse error and what was read before it.
std::string what_is_read(const std::string& bytes, read_ahead ahead) {
    separate_area read;
    text_file file(bytes);
    read_context in(file, "AREA.ARE");
    in.smallest_piece_read_ahead = ahead.smallest_piece;
    in.most_pieces_read_ahead = ahead.most_pieces;
    std::string text;
    if (std::optional<parse_failure> failure =
            guarded_read([&] { read_area_file(read.area, &in); })) {
        text = "failed: " + parse_failure_text(*failure) + " entry at " +
               std::to_string(in.open_entry_line) + "\n";
        for (const string_span& span : in.recent_strings())
            text += "string " + std::to_string(span.first_line) + "-" +
                    std::to_string(span.last_line) + "\n";
    } else {
        text = written_text([&](area_output& out) { write_area_blocks(read.area, out); });
    }
    return text + lists_of(read.records) + "lines " + std::to_string(in.line_number) +
           " dropped " + std::to_string(in.dropped.size()) + "\n";
}

// Nearly every entry a piece, a few pieces of several entries each, one piece besides the
// reader's own stretch, and one stretch, which reads nothing ahead.
constexpr read_ahead ways_ahead[] = {{0, 64}, {0, 3}, {0, 2}, {0, 1}};

void expect_same_as_on_one_thread(const std::string& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    const std::string alone = what_is_read(bytes, on_one_thread);
    for (read_ahead ahead : ways_ahead) {
        SCOPED_TRACE("at most " + std::to_string(ahead.most_pieces) + " pieces");
        ASSERT_EQ(what_is_read(bytes, ahead), alone);
    }
}

TEST(blocks_read_ahead, every_file_of_the_tests_and_corpora_reads_as_on_one_thread) {
    for (const std::string& path : area_files_of_tests_and_corpora())
        expect_same_as_on_one_thread(read_whole_file(path), path);
}

// Lines inside strings that look like entries and blocks, in both line ends; two #ROOMS
// blocks and two #RESETS blocks; an entry and a reset in a later piece that do not read.
TEST(blocks_read_ahead, lines_that_only_look_like_entries_are_read_as_text) {
    const std::string room =
        "#1201\nA Room~\nIts text\n#1202\nlooks like an entry,\n#ROOMS\nand a block,\n"
        "#RESETS\nM 0 1 1 1\nS\nand resets,\n"
        "#0\nand the end of one.\n~\n12 0 1\nD0\n~\n~\n0 0 1202\nS\n"
        "#1202\nAnother~\nPlain.\n~\n12 0 1\nS\n";
    const std::string keep = read_source_file("data/KEEP.ARE");
    const size_t rooms = keep.find("#ROOMS\n") + 7;
    std::string tricky = keep;
    tricky.insert(rooms, room);
    std::string two_blocks = keep;
    two_blocks.insert(keep.find("#RESETS"), "#ROOMS\n" + room + "#0\n\n");
    two_blocks.insert(two_blocks.find("#SHOPS"), "#RESETS\nM 0 1201 2 1201\nG 0 1211 1\nS\n\n");
    std::string broken = keep;
    const size_t second_room = keep.find("\n#", rooms) + 1;
    broken.insert(second_room, "#1299\nBroken~\nNo numbers.\n~\nx 0 1\nS\n");
    std::string broken_reset = keep;
    broken_reset.insert(keep.find("#RESETS\n") + 8, "M 0 1201 1 1201\nQ 0 1 2 3\n");
    const std::pair<const char*, std::string> cases[] = {
        {"entries inside a string", tricky},
        {"two #ROOMS and two #RESETS blocks", two_blocks},
        {"a room that does not read", broken},
        {"a reset that does not read", broken_reset}};
    for (const auto& [what, bytes] : cases) {
        expect_same_as_on_one_thread(bytes, what);
        expect_same_as_on_one_thread(with_crlf(bytes), std::string(what) + " in CR LF");
    }
    EXPECT_EQ(what_is_read(broken, ways_ahead[0]).rfind("failed: Integer Expected", 0), 0u);
    EXPECT_EQ(what_is_read(broken_reset, ways_ahead[0]).rfind("failed: Unknown Reset Type", 0), 0u);
    EXPECT_NE(what_is_read(two_blocks, ways_ahead[0]).find("reset 77 1201"), std::string::npos);
}

}  // namespace

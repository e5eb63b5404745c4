// The area-file fuzz target: any bytes are read as an area file; a malformed file must end
// in a clean rejection through the parse error, and a file that reads is sorted and written.
// Each input is read twice, on one thread and with every entry read ahead on other threads,
// and the two reads must leave the same records, lines and parse error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "format/parse_error.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/memory_console.h"
#include "platform/text_file.h"

namespace {

// The line numbers a read leaves, list by list in list order.
std::string lines_of(const area_records& records) {
    std::string lines;
    auto add = [&lines](long long vnum, long long line) {
        lines += std::to_string(vnum) + ":" + std::to_string(line) + " ";
    };
    for (const mob_class* mob = records.mobs; mob; mob = mob->next) add(mob->vnum, mob->line);
    for (const obj_class* obj = records.objects; obj; obj = obj->next) add(obj->vnum, obj->line);
    for (const room_class* room = records.rooms; room; room = room->next)
        add(room->vnum, room->description_line);
    for (const reset_class* list : records.resets)
        for (const reset_class* reset = list; reset; reset = reset->next)
            add(reset->argument1, reset->line);
    return lines;
}

std::string what_is_read(const std::string& bytes, size_t most_pieces) {
    separate_area read;  // its destruction empties every list, whatever was read
    text_file file(bytes);
    read_context in(file);
    in.smallest_piece_read_ahead = 0;
    in.most_pieces_read_ahead = most_pieces;
    std::string outcome;
    if (std::optional<parse_failure> failure =
            guarded_read([&] { read_area_file(read.area, &in); })) {
        outcome = parse_failure_text(*failure) + " entry " + std::to_string(in.open_entry_line);
        for (const string_span& span : in.recent_strings())
            outcome += " " + std::to_string(span.first_line) + "-" + std::to_string(span.last_line);
    } else {
        arrange_read_area(read.area);
        outcome = area_file_bytes(read.area);
    }
    return outcome + lines_of(read.records) + std::to_string(in.line_number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    memory_console con;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (what_is_read(bytes, 0) != what_is_read(bytes, 16)) std::abort();
    return 0;
}

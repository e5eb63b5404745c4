// The round-trip fuzz target: whatever the reader accepts, once saved (in the line ends of
// the input), reads back and saves again to the same bytes.
//
// Records of a kind that share a vnum are the exception: loading reverses their order, and
// a shop, special function, room special or trigger, found by vnum, goes to the first of
// them in list order, so it may pass to another of them. For such areas every save must
// still read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "format/parse_error.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/room_class.h"
#include "platform/memory_console.h"
#include "platform/text_file.h"

namespace {

// In a list sorted by vnum, records that share a vnum stand side by side.
template <class record>
bool shares_a_vnum(const record* head) {
    for (const record* item = head; item && item->next; item = item->next)
        if (item->vnum == item->next->vnum) return true;
    return false;
}

struct saved_area {
    std::string bytes;
    bool vnums_shared;
};

// The bytes read, arranged as after a load and saved; nothing when the reader refuses them.
std::optional<saved_area> load_and_save(const std::string& bytes) {
    separate_area read;  // its destruction empties every list, whatever was read
    area_class& area = read.area;
    text_file file(bytes);
    read_context in(file);
    if (guarded_read([&] { read_area_file(area, &in); })) return std::nullopt;
    arrange_read_area(area);
    char* saved = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&saved, &size);
    if (!out) std::abort();
    if (!write_area_blocks_in_its_line_ends(area, out)) std::abort();
    std::fclose(out);
    saved_area result{std::string(saved, size), shares_a_vnum(read.records.mobs) ||
                                                    shares_a_vnum(read.records.objects) ||
                                                    shares_a_vnum(read.records.rooms)};
    std::free(saved);
    return result;
}

[[noreturn]] void fail(const char* what, const std::string& saved) {
    std::fprintf(stderr, "%s; the saved file:\n%s\n", what, saved.c_str());
    std::abort();
}

// Shows both saves from a little before the first byte where they part.
[[noreturn]] void fail_unequal(const std::string& first, const std::string& second) {
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    size_t from = at < 80 ? 0 : at - 80;
    std::fprintf(stderr,
                 "saving again changed the file at byte %zu:\n--- first:\n%s\n--- second:\n%s\n",
                 at, first.substr(from, 200).c_str(), second.substr(from, 200).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    memory_console con;
    std::optional<saved_area> first =
        load_and_save(std::string(reinterpret_cast<const char*>(data), size));
    if (first) {
        std::optional<saved_area> second = load_and_save(first->bytes);
        if (!second) fail("a saved file does not load", first->bytes);
        if (!first->vnums_shared && second->bytes != first->bytes)
            fail_unequal(first->bytes, second->bytes);
        if (first->vnums_shared && !load_and_save(second->bytes))
            fail("a file saved twice does not load", second->bytes);
    }
    return 0;
}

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

#include "base/owned_string.h"
#include "base/stored_text.h"
#include "format/parse_error.h"
#include "format/read_context.h"
#include "format/record_list.h"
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

// The edits are drawn from the input itself, so that the fuzzer steers them too.
class edit_choices {
public:
    explicit edit_choices(const std::string& bytes) {
        for (unsigned char c : bytes) state_ = (state_ ^ c) * 1099511628211ull;
    }
    unsigned next(unsigned below) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<unsigned>(state_ % below);
    }
    // A text as keys could give it: words, blanks of every kind, lines when it may have them.
    std::string text(bool lines) {
        static const char pieces[] = "ab. \t\r\v\f\n";
        std::string made;
        for (unsigned n = next(12); n > 0; --n) {
            char c = pieces[next(sizeof pieces - (lines ? 1 : 2))];
            made += c;
        }
        return made;
    }

private:
    unsigned long long state_ = 14695981039346656037ull;
};

template <class record>
record* pick(record* head, edit_choices& choices) {
    unsigned count = 0;
    for (record* item = head; item; item = item->next) ++count;
    if (count == 0) return nullptr;
    record* item = head;
    for (unsigned n = choices.next(count); n > 0; --n) item = item->next;
    return item;
}

void store(char*& field, const std::string& typed) { replace_string(field, as_read_back(typed)); }

// One change a builder could make in the editors.
void edit_once(area_class& area, edit_choices& choices) {
    switch (choices.next(9)) {
        case 0:
            store(area.name, choices.text(false));
            break;
        case 1:
            replace_string(area.author, as_one_word(choices.text(false)));
            break;
        case 2:
            if (mob_class* mob = pick(mob_list, choices))
                store(mob->short_description, choices.text(false));
            break;
        case 3:
            if (mob_class* mob = pick(mob_list, choices))
                store(mob->look_description, choices.text(true));
            break;
        case 4:
            if (obj_class* obj = pick(obj_list, choices)) store(obj->names, choices.text(false));
            break;
        case 5:
            if (room_class* room = pick(room_list, choices))
                store(room->title, choices.text(false));
            break;
        case 6:
            if (room_class* room = pick(room_list, choices))
                store(room->description, choices.text(true));
            break;
        case 7:
            // Made as the record lists make them: the first free vnum of the area.
            if (first_free_vnum(room_list, area.area_number) != 0) {
                room_class* room = new room_class(for_area{area.area_number});
                store(room->title, choices.text(false));
                store(room->description, choices.text(true));
            }
            break;
        case 8:
            if (first_free_vnum(mob_list, area.area_number) != 0)
                store((new mob_class(for_area{area.area_number}))->names, choices.text(false));
            break;
    }
}

// The bytes read, arranged as after a load, edited when there are choices, and saved;
// nothing when the reader refuses them.
std::optional<saved_area> load_and_save(const std::string& bytes, edit_choices* choices = nullptr) {
    area_class area;  // its destruction empties every list, whatever was read
    text_file file(bytes);
    read_context in(file);
    if (guarded_read([&] { read_area_file(area, &in); })) return std::nullopt;
    arrange_read_area(area);
    if (choices)
        for (unsigned n = 1 + choices->next(8); n > 0; --n) edit_once(area, *choices);
    return saved_area{area_file_bytes(area), shares_a_vnum(mob_list) || shares_a_vnum(obj_list) ||
                                                 shares_a_vnum(room_list)};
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

        std::string input(reinterpret_cast<const char*>(data), size);
        edit_choices choices(input);
        std::optional<saved_area> edited = load_and_save(input, &choices);
        std::optional<saved_area> again = load_and_save(edited->bytes);
        if (!again) fail("an edited area's save does not load", edited->bytes);
        if (!edited->vnums_shared && again->bytes != edited->bytes)
            fail_unequal(edited->bytes, again->bytes);
    }
    return 0;
}

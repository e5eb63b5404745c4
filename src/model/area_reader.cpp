/*
 * Parses an area file block by block: the name after each "#" picks a reader from a table, and
 * that reader fills the area's record lists. Other threads may already have parsed parts of the
 * file, so the loop tries to claim such a part before it lets the reader go on. The header line is
 * instead taken as one string and split by a cursor. Afterwards the area number is counted and the
 * lists are sorted.
 */
#include "model/area_reader.h"

#include <iterator>
#include <string>

#include "base/owned_string.h"
#include "format/read_primitives.h"
#include "model/area_class.h"
#include "model/blocks_read_ahead.h"
#include "model/help_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "model/room_specials.h"
#include "model/shop_class.h"
#include "model/sort_by_vnum.h"
#include "platform/text_file.h"

namespace {

// Compared in this order, exactly and case-sensitively; "AREA" and "$" are handled apart.
// Shops, specials, room specials and triggers belong to records read before them; the
// help entries are few.
const block_reader block_readers[] = {
    {"HELPS", read_helps_block, read_ahead::never},
    {"MOBILES", read_mobiles_block, read_ahead::by_entries},
    {"OBJECTS", read_objects_block, read_ahead::by_entries},
    {"ROOMS", read_rooms_block, read_ahead::by_entries},
    {"RESETS", read_resets_block, read_ahead::whole_block},
    {"SHOPS", read_shops_block, read_ahead::never},
    {"SPECIALS", read_specials_block, read_ahead::never},
    {"RSPECS", read_rspecs_block, read_ahead::never},
    {"TRIGGERS", read_triggers_block, read_ahead::never},
};

// A cursor over the header string.
struct header_cursor {
    const std::string& text;
    size_t at = 0;

    char current() const { return at < text.size() ? text[at] : '\0'; }
    void skip_blanks() {
        while (at < text.size() && is_white_space(text[at])) ++at;
    }
    // A run of digits as a number, wrapping around in 16 bits like the file's integers.
    int16_t number() {
        // Cut back to 16 bits after each digit: 65537 ends as 1, and 40000 is returned as -25536.
        // Without a digit the result is 0.
        uint16_t value = 0;
        while (is_digit(current())) value = static_cast<uint16_t>(value * 10 + (text[at++] - '0'));
        return static_cast<int16_t>(value);
    }
    std::string word() {
        size_t start = at;
        while (at < text.size() && !is_white_space(text[at])) ++at;
        return text.substr(start, at - start);
    }
    std::string rest() {
        std::string tail = text.substr(at);
        at = text.size();
        return tail;
    }
};

// In a well-formed range the cursor ends on the closing brace, which read_area_header steps over.
// "{ 5 35}" sets 5 and 35; "{ 5 }" leaves high_level as it was.
void read_level_range(area_class& area, header_cursor& cursor) {
    ++cursor.at;  // the "{"
    cursor.skip_blanks();
    if (is_digit(cursor.current())) {
        area.low_level = cursor.number();
        cursor.skip_blanks();
        if (is_digit(cursor.current())) {
            area.high_level = cursor.number();
            cursor.skip_blanks();
        }
        return;
    }
    area.low_level = level_all;
    size_t close = cursor.text.find('}', cursor.at);
    // Without a closing brace the cursor stays put, and the text from here on is read as author
    // and name.
    if (close != std::string::npos) cursor.at = close;
}

// Counts the hundreds of one list into the table shared by the three lists.
struct hundreds_table {
    static constexpr int capacity = 10;
    int16_t hundred[capacity];
    long count[capacity];
    int used = 0;

    void add(int16_t vnum) {
        int16_t h = static_cast<int16_t>(vnum / 100);
        for (int i = 0; i < used; ++i) {
            if (hundred[i] == h) {
                ++count[i];
                return;
            }
        }
        // Once ten hundreds are known, vnums of an eleventh are ignored, while the known ones go
        // on counting.
        if (used == capacity) return;
        hundred[used] = h;
        count[used] = 1;
        ++used;
    }
    template <class R>
    void add_pairs(const vnum_pairs<R>& pairs) {
        pairs.each_vnum([this](int16_t vnum) { add(vnum); });
    }
    int16_t most_frequent() const {
        if (used == 0) return -1;
        int best = 0;
        for (int i = 1; i < used; ++i) {
            if (count[i] > count[best]) best = i;
        }
        return hundred[best];
    }
};

}  // namespace

void read_area_header(area_class& area, read_context* f) {
    std::string header;
    read_string(&header, f);
    header_cursor cursor{header};
    cursor.skip_blanks();
    if (cursor.current() == '{') read_level_range(area, cursor);
    if (cursor.current() == '}') ++cursor.at;
    cursor.skip_blanks();
    replace_string(area.author, cursor.word());
    cursor.skip_blanks();
    replace_string(area.name, cursor.rest());

    // A character other than "F" belongs to what follows the header, so it is given back for the
    // block loop to read.
    int c = read_char(f);
    if (c == 'F')
        area.area_flags = read_integer(f);
    else
        f->unget(c);
}

void read_area_file(area_class& area, read_context* f) {
    area.crlf_line_ends = f->crlf_line_ends();
    f->line_number = 1;  // whatever was read before, an error names the line of this file
    // Made after line_number is set, because the pieces read ahead count their lines from it. When
    // an error leaves this function, the destructor joins the threads and destroys the records
    // nobody claimed.
    blocks_read_ahead ahead(*f, block_readers, std::size(block_readers), *area.records);
    std::string block_name;
    for (;;) {
        if (read_char(f) != '#') parse_error(*f, "'#' Expected(Looking for Block)");
        read_word(&block_name, f);
        if (block_name == "AREA") {
            read_area_header(area, f);
            continue;
        }
        if (block_name == "$") return;
        const block_reader* reader = nullptr;
        for (const block_reader& candidate : block_readers) {
            if (block_name == candidate.name) reader = &candidate;
        }
        if (!reader) parse_error(*f, "Unknown Block Type", "#" + block_name);
        // Must be asked right after the name was read: a whole block read ahead is recognised by
        // that very offset. If claimed, f already stands past the block.
        if (ahead.claim_block(*reader, f)) continue;
        ahead.enter_block(*reader, f);
        reader->read(f, *area.records);
        // The reader stops where a piece read ahead may start. A successful claim adds the piece's
        // records and moves f to its end, which may be the start of the next piece, so the flag is
        // tested again. A failed claim lets the reader go on from the same place.
        while (f->stopped_at_entry)
            if (!ahead.claim(f)) reader->read(f, *area.records);
        // The stops lie in a vector owned by ahead, which f outlives, so the pointer must not stay
        // behind.
        f->entry_stops = nullptr;
    }
}

namespace {

// The hundreds of the three lists, counted in list order.
int16_t most_frequent_hundred(const vnum_pairs<mob_class>& mobiles,
                              const vnum_pairs<obj_class>& objects,
                              const vnum_pairs<room_class>& rooms) {
    hundreds_table table;
    table.add_pairs(mobiles);
    table.add_pairs(objects);
    table.add_pairs(rooms);
    return table.most_frequent();
}

}  // namespace

int16_t compute_area_number(const area_records& records) {
    return most_frequent_hundred(vnum_pairs<mob_class>(records.mobs),
                                 vnum_pairs<obj_class>(records.objects),
                                 vnum_pairs<room_class>(records.rooms));
}

// Each list walked once for its number and its sort.
void arrange_read_area(area_class& area) {
    area_records& records = *area.records;
    vnum_pairs<mob_class> mobiles(records.mobs);
    vnum_pairs<obj_class> objects(records.objects);
    vnum_pairs<room_class> rooms(records.rooms);
    // Counted before any sorting, since ties and the ten places depend on the order in which vnums
    // are counted.
    area.area_number = most_frequent_hundred(mobiles, objects, rooms);
    mobiles.sort(records.mobs);
    objects.sort(records.objects);
    rooms.sort(records.rooms);
}

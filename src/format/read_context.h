// Everything one read of an area or list file needs, so that two files can be read at
// the same time without sharing anything: the file, the line counter, the name its
// parse errors give and the lines its block readers drop.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/owned_string.h"
#include "format/dropped_entries.h"
#include "platform/text_file.h"

// The lines where a string that was read began and where its "~" stood.
struct string_span {
    int first_line = 0;
    int last_line = 0;
};

class read_context {
public:
    // Reads the file from where it stands; file_name is what a parse error names.
    explicit read_context(text_file& file, std::string file_name = {})
        : file_name(std::move(file_name)), file_(file) {}
    read_context(const read_context&) = delete;
    read_context& operator=(const read_context&) = delete;

    // The file's bytes, as text_file gives them.
    int get() { return file_.get(); }
    void unget(int c) { file_.unget(c); }
    bool at_end() const { return file_.at_end(); }
    bool crlf_line_ends() const { return file_.crlf_line_ends(); }
    bool may_hold_zero_byte() const { return file_.holds_zero_byte(); }
    // Many bytes at once, as text_file gives them.
    std::string_view unread() const { return file_.unread(); }
    void consume(size_t count) { file_.consume(count); }
    bool byte_given_back() const { return file_.byte_given_back(); }
    // The file as a whole, and the cursor's place in it.
    const text_file& file() const { return file_; }
    text_file::position where() const { return file_.where(); }
    void go_to(const text_file::position& p) { file_.go_to(p); }

    // The line the reader is on as its parse errors name it (an area file counts from 1):
    // where a record whose first word was just read starts. Records keep it in an int,
    // which serves files of up to 2,147,483,647 lines.
    int current_line() const { return static_cast<int>(line_number); }

    // Line ends consumed so far (plus the first line's number). Wide, so that the line a
    // parse error names is right in a file of any length.
    int64_t line_number = 0;
    std::string file_name;
    // The lines of #SHOPS, #SPECIALS, #RSPECS and #TRIGGERS the block readers dropped, in
    // file order.
    std::vector<dropped_entry> dropped;
    // The line of the "#vnum" entry being read, 0 between entries: after a parse error, the
    // record that was not read to its end.
    int open_entry_line = 0;

    void note_string(const string_span& span) {
        recent_strings_[strings_read_++ % recent_strings_.size()] = span;
    }
    // The span of the string read last.
    const string_span& last_string() const {
        return recent_strings_[(strings_read_ + recent_strings_.size() - 1) %
                               recent_strings_.size()];
    }
    // The strings another read of the same file went over after this one's, as if they had
    // been read here.
    void note_strings_of(const read_context& later) {
        const size_t kept = std::min(later.strings_read_, later.recent_strings_.size());
        strings_read_ += later.strings_read_ - kept;
        for (const string_span& span : later.recent_strings()) note_string(span);
    }
    // The last few strings read, oldest first: enough to reach back over the strings that a
    // string without its "~" pulls out of step.
    std::vector<string_span> recent_strings() const {
        std::vector<string_span> spans;
        size_t kept = std::min(strings_read_, recent_strings_.size());
        for (size_t i = strings_read_ - kept; i < strings_read_; ++i)
            spans.push_back(recent_strings_[i % recent_strings_.size()]);
        return spans;
    }
    // The #SHOPS block is being read: still true after a parse error there.
    bool in_shops = false;
    // Shop lines may be in the older form that ends at the closing hour (no race); the lines
    // read so, with their keepers.
    bool older_shop_lines = false;
    struct shop_line {
        int16_t keeper;
        int line;
    };
    std::vector<shop_line> shops_without_race;
    // Where the primitives put a string together, kept between strings so that its room is
    // allocated once for the read.
    std::string string_buffer;
    // Where the strings read are allocated.
    string_pool strings;
    // How much of a large area file is read ahead on other threads: the entries of its
    // #MOBILES, #OBJECTS and #ROOMS blocks in at most most_pieces_read_ahead pieces, each
    // at least smallest_piece_read_ahead bytes long and starting as far from the start,
    // and its #RESETS blocks whole. Fewer than two pieces: nothing is read ahead. The
    // tests make nearly every entry a piece.
    size_t smallest_piece_read_ahead = size_t{256} << 10;
    size_t most_pieces_read_ahead = 8;
    // The offsets of the "#vnum" lines where entries were read ahead, in file order, or
    // null. A block's entries are read up to the first of them at or after
    // next_entry_stop that the read reaches; stopped_at_entry then tells that the read
    // stands before that entry's "#", its white space consumed.
    const std::vector<size_t>* entry_stops = nullptr;
    size_t next_entry_stop = 0;
    // Before those offsets are known: the read also stops before the first entry at or
    // after this offset.
    size_t entry_horizon = SIZE_MAX;
    bool stopped_at_entry = false;
    bool stops_entries() const { return entry_stops || entry_horizon != SIZE_MAX; }

private:
    text_file& file_;
    std::array<string_span, 4> recent_strings_{};
    size_t strings_read_ = 0;
};

#include "model/blocks_read_ahead.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <string_view>
#include <thread>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "format/read_primitives.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"

namespace {

constexpr size_t no_entry = SIZE_MAX;

// The word after a "#": up to the first white space.
std::string_view word_after(std::string_view bytes, size_t hash) {
    size_t end = hash + 1;
    while (end < bytes.size() && !is_white_space(static_cast<unsigned char>(bytes[end]))) ++end;
    return bytes.substr(hash + 1, end - hash - 1);
}

// A "#vnum" line that may start an entry ("#0" ends the block).
bool looks_like_entry(std::string_view word) {
    return !word.empty() && word != "0" &&
           std::all_of(word.begin(), word.end(), [](char c) { return is_digit(c); });
}

// What one pass over a stretch of the file finds.
struct survey {
    // A "#" line that starts a block, the line feeds before it in the stretch, and its
    // reader (null for "#AREA" and "#$").
    struct header {
        size_t offset;
        int64_t feeds_before;
        const block_reader* reader;
    };
    int64_t feeds = 0;
    std::vector<header> headers;
    // The first "#vnum" line, and the line feeds before it in the stretch.
    size_t first_entry = no_entry;
    int64_t feeds_before_entry = 0;
};

// The bits set in a 16-bit mask, without the library call a build for any x86-64 makes of
// __builtin_popcount.
int bits_in(unsigned mask) {
    mask = mask - ((mask >> 1) & 0x5555u);
    mask = (mask & 0x3333u) + ((mask >> 2) & 0x3333u);
    mask = (mask + (mask >> 4)) & 0x0f0fu;
    return static_cast<int>((mask + (mask >> 8)) & 0x1fu);
}

struct block_names {
    const block_reader* readers;
    size_t count;
};

void look_at_hash(std::string_view bytes, size_t at, int64_t feeds_before,
                  const block_names& names, survey& found) {
    if (at == 0 || bytes[at - 1] != '\n') return;
    const std::string_view word = word_after(bytes, at);
    if (looks_like_entry(word)) {
        if (found.first_entry == no_entry) {
            found.first_entry = at;
            found.feeds_before_entry = feeds_before;
        }
        return;
    }
    for (size_t r = 0; r < names.count; ++r) {
        if (word == names.readers[r].name) {
            found.headers.push_back({at, feeds_before, &names.readers[r]});
            return;
        }
    }
    if (word == "AREA" || word == "$") found.headers.push_back({at, feeds_before, nullptr});
}

// The bytes from one offset to another, sixteen at a time where the processor can.
survey survey_of(std::string_view bytes, size_t from, size_t to, const block_names& names) {
    survey found;
    int64_t& feeds = found.feeds;
    size_t at = from;
#ifdef __SSE2__
    const __m128i feed = _mm_set1_epi8('\n');
    const __m128i hash = _mm_set1_epi8('#');
    for (; at + 16 <= to; at += 16) {
        const __m128i chunk =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
        const unsigned feed_bits =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, feed)));
        unsigned hash_bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, hash)));
        while (hash_bits) {
            const unsigned bit = static_cast<unsigned>(__builtin_ctz(hash_bits));
            const int64_t before = feeds + bits_in(feed_bits & ((1u << bit) - 1));
            look_at_hash(bytes, at + bit, before, names, found);
            hash_bits &= hash_bits - 1;
        }
        feeds += bits_in(feed_bits);
    }
#endif
    for (; at < to; ++at) {
        if (bytes[at] == '#') look_at_hash(bytes, at, feeds, names, found);
        feeds += bytes[at] == '\n';
    }
    return found;
}

// The end of the list, each record's owner set on the way, so that the thread that read
// them does the walk and joining the list later is one step.
template <class record>
record* hand_to(record* list, area_records& owner) {
    record* last = nullptr;
    for (record* item = list; item; item = item->next) {
        item->owner = &owner;
        last = item;
    }
    return last;
}

// Puts the records read ahead in front of the list (a list holds the records read last
// first).
template <class record>
void put_in_front(record*& read_ahead, record* last, record*& list) {
    if (!read_ahead) return;
    last->next = list;
    list = read_ahead;
    read_ahead = nullptr;
}

// Puts the resets read ahead at the end of their list, which they end.
void put_at_end(reset_class*& read_ahead, reset_class* last, reset_class*& list,
                reset_class*& tail) {
    if (!read_ahead) return;
    if (!list || !tail || tail->next) {
        tail = nullptr;
        for (reset_class* item = list; item; item = item->next) tail = item;
    }
    (tail ? tail->next : list) = read_ahead;
    tail = last;
    read_ahead = nullptr;
}

}  // namespace

// A run of entries or a whole block read ahead: its own cursor, context and lists.
struct blocks_read_ahead::piece {
    piece(const text_file& whole, const std::string& file_name, size_t at, int64_t line,
          const block_reader& block);
    void read(area_records& owner);
    // Back to the lists they are in, so that destroying them unlinks them there.
    void destroy_unclaimed();

    const size_t offset;
    const block_reader& reader;
    text_file file;
    read_context in;
    area_records records;
    mob_class* last_mob = nullptr;
    obj_class* last_object = nullptr;
    room_class* last_room = nullptr;
    reset_class* last_reset[reset_list_count] = {};
    std::exception_ptr failure;
};

// One stretch of the file: surveyed on a thread of its own, which then reads the piece
// that starts at its first entry, if any.
struct blocks_read_ahead::stretch {
    size_t from;
    size_t to;
    survey found;
    std::unique_ptr<piece> ahead;
    std::thread thread;
};

// The pieces read ahead in the blocks of one reader, in file order.
struct blocks_read_ahead::kind {
    const block_reader* reader;
    std::vector<size_t> starts;
    std::vector<stretch*> stretches;
};

blocks_read_ahead::piece::piece(const text_file& whole, const std::string& file_name, size_t at,
                                int64_t line, const block_reader& block)
    : offset(at), reader(block), file(whole, at), in(file, file_name) {
    in.line_number = line;
}

void blocks_read_ahead::piece::read(area_records& owner) {
    try {
        reader.read(&in, records);
    } catch (...) {
        failure = std::current_exception();
    }
    last_mob = hand_to(records.mobs, owner);
    last_object = hand_to(records.objects, owner);
    last_room = hand_to(records.rooms, owner);
    for (int kind = 0; kind < reset_list_count; ++kind)
        last_reset[kind] = hand_to(records.resets[kind], owner);
}

void blocks_read_ahead::piece::destroy_unclaimed() {
    hand_to(records.mobs, records);
    hand_to(records.objects, records);
    hand_to(records.rooms, records);
    for (reset_class* list : records.resets) hand_to(list, records);
    records.destroy_all();
}

blocks_read_ahead::blocks_read_ahead(const read_context& f, const block_reader* readers,
                                     size_t reader_count, area_records& records)
    : file_(f.file()),
      file_name_(f.file_name),
      start_(f.where().offset),
      start_line_(f.line_number),
      smallest_(std::max<size_t>(f.smallest_piece_read_ahead, 1)),
      records_(records) {
    const size_t size = file_.all_bytes().size();
    const size_t rest = size - start_;
    if (f.byte_given_back() || f.most_pieces_read_ahead < 2 || rest / 2 < smallest_) return;
    const size_t length = std::max(smallest_, rest / f.most_pieces_read_ahead);
    try {
        for (size_t from = start_; from < size; from += length) {
            stretches_.push_back(std::make_unique<stretch>());
            stretches_.back()->from = from;
            stretches_.back()->to = std::min(size, from + length);
        }
    } catch (const std::bad_alloc&) {
        stretches_.clear();  // no memory for them: the reader reads everything itself
        return;
    }
    horizon_ = stretches_[1]->from;
    // The reader goes on at once: one thread starts the others and surveys what has no
    // thread of its own, the first stretch included (the reader reads it itself).
    try {
        starter_ = std::thread([this, readers, reader_count] { start_threads(readers, reader_count); });
    } catch (const std::exception&) {
        stretches_.clear();  // no thread: the reader reads everything itself
        horizon_ = no_entry;
    }
}

void blocks_read_ahead::start_threads(const block_reader* readers, size_t reader_count) {
    const std::string_view bytes = file_.all_bytes();
    const block_names names{readers, reader_count};
    try {
        for (size_t s = 1; s < stretches_.size(); ++s) {
            stretch* own = stretches_[s].get();
            own->thread = std::thread([this, own, bytes, names] {
                own->found = survey_of(bytes, own->from, own->to, names);
                std::unique_lock<std::mutex> held(lock_);
                note_survey();
                changed_.wait(held, [this] { return planned_; });
                held.unlock();
                if (own->ahead) own->ahead->read(records_);
            });
        }
    } catch (const std::exception&) {
        // No thread, or no memory for one: the stretches without one are surveyed here.
    }
    for (const std::unique_ptr<stretch>& s : stretches_) {
        if (s->thread.joinable()) continue;
        s->found = survey_of(bytes, s->from, s->to, names);
        std::lock_guard<std::mutex> held(lock_);
        note_survey();
    }
    read_whole_blocks();
}

void blocks_read_ahead::read_whole_blocks() {
    std::unique_lock<std::mutex> held(lock_);
    changed_.wait(held, [this] { return planned_; });
    held.unlock();
    for (const std::unique_ptr<piece>& block : blocks_) {
        block->read(records_);
        held.lock();
        ++blocks_read_;
        changed_.notify_all();
        held.unlock();
    }
}

// Counts one survey done, the lock held. The first stretch is surveyed after every thread
// was started, so the last survey finds them all: it makes the plan and lets every thread
// go on.
void blocks_read_ahead::note_survey() {
    if (++surveyed_ < stretches_.size()) return;
    try {
        plan();
    } catch (const std::exception&) {
        // No memory for the plan: what was planned is read ahead.
    }
    planned_ = true;
    changed_.notify_all();
}

void blocks_read_ahead::wait_for_plan() {
    if (stretches_.empty()) return;
    std::unique_lock<std::mutex> held(lock_);
    changed_.wait(held, [this] { return planned_; });
    horizon_ = no_entry;
}

// A piece at the first entry of each stretch but the first, where that entry is in a block
// read ahead, counting the lines and following the blocks from the start.
void blocks_read_ahead::plan() {
    const block_reader* block = nullptr;
    int64_t feeds = 0;
    for (const std::unique_ptr<stretch>& s : stretches_) {
        const survey& found = s->found;
        const bool is_first = s.get() == stretches_.front().get();
        bool placed = is_first || found.first_entry == no_entry || !s->thread.joinable();
        auto place = [&] {
            placed = true;
            if (!block || found.first_entry - start_ < smallest_) return;
            kind* of_kind = nullptr;
            for (const std::unique_ptr<kind>& k : kinds_)
                if (k->reader == block) of_kind = k.get();
            if (!of_kind) {
                kinds_.push_back(std::make_unique<kind>());
                of_kind = kinds_.back().get();
                of_kind->reader = block;
            }
            of_kind->starts.reserve(stretches_.size());
            of_kind->stretches.reserve(stretches_.size());
            s->ahead = std::make_unique<piece>(file_, file_name_, found.first_entry,
                                               start_line_ + feeds + found.feeds_before_entry,
                                               *block);
            s->ahead->in.entry_stops = &of_kind->starts;
            s->ahead->in.next_entry_stop = of_kind->starts.size() + 1;
            of_kind->starts.push_back(found.first_entry);
            of_kind->stretches.push_back(s.get());
        };
        for (const survey::header& header : found.headers) {
            if (!placed && found.first_entry < header.offset) place();
            const block_reader* reader = header.reader;
            block = reader && reader->ahead == read_ahead::by_entries ? reader : nullptr;
            // A whole block starts after its name, where the reader stands once it has
            // read the name.
            if (reader && reader->ahead == read_ahead::whole_block &&
                header.offset - start_ >= smallest_)
                blocks_.push_back(std::make_unique<piece>(
                    file_, file_name_, header.offset + 1 + std::strlen(reader->name),
                    start_line_ + feeds + header.feeds_before, *reader));
        }
        if (!placed) place();
        feeds += found.feeds;
    }
}

blocks_read_ahead::~blocks_read_ahead() {
    if (starter_.joinable()) starter_.join();
    for (const std::unique_ptr<stretch>& s : stretches_) {
        if (s->thread.joinable()) s->thread.join();
        if (s->ahead) s->ahead->destroy_unclaimed();
    }
    for (const std::unique_ptr<piece>& block : blocks_) block->destroy_unclaimed();
}

void blocks_read_ahead::enter_block(const block_reader& reader, read_context* f) {
    entered_reader_ = &reader;
    f->stopped_at_entry = false;
    f->next_entry_stop = 0;
    f->entry_stops = nullptr;
    // Before the plan, the reader reads up to where the first piece may start.
    if (horizon_ != no_entry && f->where().offset < horizon_) {
        f->entry_horizon = horizon_;
        return;
    }
    wait_for_plan();
    f->entry_horizon = no_entry;
    entered_ = nullptr;
    for (const std::unique_ptr<kind>& k : kinds_)
        if (k->reader == &reader) entered_ = k.get();
    if (entered_) f->entry_stops = &entered_->starts;
}

bool blocks_read_ahead::claim(read_context* f) {
    f->stopped_at_entry = false;
    if (f->entry_horizon != no_entry) {
        // The reader has come to the horizon: from here on, it stops where pieces start.
        enter_block(*entered_reader_, f);
        if (!f->entry_stops) return false;
        const std::vector<size_t>& starts = *f->entry_stops;
        const size_t at = f->where().offset;
        f->next_entry_stop = static_cast<size_t>(
            std::lower_bound(starts.begin(), starts.end(), at) - starts.begin());
        if (f->next_entry_stop == starts.size() || starts[f->next_entry_stop] != at) return false;
    }
    const size_t index = f->next_entry_stop;
    ++f->next_entry_stop;  // read on from here, should nothing have been read ahead
    if (!entered_ || index >= entered_->stretches.size()) return false;
    stretch& s = *entered_->stretches[index];
    s.thread.join();
    take_state(*s.ahead, f);
    return true;
}

bool blocks_read_ahead::claim_block(const block_reader& reader, read_context* f) {
    if (reader.ahead != read_ahead::whole_block || f->byte_given_back()) return false;
    wait_for_plan();  // which puts the whole blocks in their list
    const size_t at = f->where().offset;
    for (size_t index = 0; index < blocks_.size(); ++index) {
        piece& p = *blocks_[index];
        if (p.offset != at || &p.reader != &reader) continue;
        std::unique_lock<std::mutex> held(lock_);
        changed_.wait(held, [&] { return blocks_read_ > index; });
        held.unlock();
        take_state(p, f);
        return true;
    }
    return false;
}

// The records of the piece join the lists, and f goes on where the piece ended.
void blocks_read_ahead::take_state(piece& p, read_context* f) {
    put_in_front(p.records.mobs, p.last_mob, records_.mobs);
    put_in_front(p.records.objects, p.last_object, records_.objects);
    put_in_front(p.records.rooms, p.last_room, records_.rooms);
    for (int kind = 0; kind < reset_list_count; ++kind)
        put_at_end(p.records.resets[kind], p.last_reset[kind], records_.resets[kind],
                   records_.reset_tails[kind]);
    f->line_number = p.in.line_number;
    f->go_to(p.in.where());
    f->note_strings_of(p.in);
    f->open_entry_line = p.in.open_entry_line;
    f->stopped_at_entry = p.in.stopped_at_entry;
    f->next_entry_stop = p.in.next_entry_stop;
    if (p.failure) std::rethrow_exception(p.failure);
}

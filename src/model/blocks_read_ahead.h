// Reading a large area file on several threads. The entries of a #MOBILES, #OBJECTS or
// #ROOMS block depend on nothing read before them, so a run of them can be read anywhere
// and its records put in their lists when the reader gets there; so can a whole #RESETS
// block, whose resets only join the ends of their lists. Where an entry or a block starts
// is only known by reading up to it (a string may hold a line "#3001" or "#RESETS"), so
// the file is cut where lines look like them, each piece is read ahead on another thread,
// and a piece counts only when the reader, or the piece before it, stops where the piece
// started; the others are thrown away. The records, the line numbers and the parse errors
// are those of reading the file on one thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "format/read_context.h"
#include "model/area_records.h"

// What of a block can be read ahead: nothing (its records refer to what was read before
// them), runs of its "#vnum" entries, or the block whole.
enum class read_ahead { never, by_entries, whole_block };

struct block_reader {
    const char* name;
    void (*read)(read_context*, area_records&);
    read_ahead ahead;
};

class blocks_read_ahead {
public:
    // Starts reading ahead, from where f stands on its first line, as f's limits say; no
    // piece is read ahead where no thread can be started.
    blocks_read_ahead(const read_context& f, const block_reader* readers, size_t reader_count,
                      area_records& records);
    // Waits for every thread; what was read ahead and not claimed is destroyed.
    ~blocks_read_ahead();
    blocks_read_ahead(const blocks_read_ahead&) = delete;
    blocks_read_ahead& operator=(const blocks_read_ahead&) = delete;

    // Before f reads a block with this reader: where its entries are to stop.
    void enter_block(const block_reader& reader, read_context* f);
    // f has stopped before an entry. When a piece was read ahead from there, its records
    // join the lists as if read here, f goes on after it (stopped again where the piece
    // stopped) and a parse error in it is thrown here; true then. False when no piece was
    // read ahead from there: f is to read on from there itself.
    bool claim(read_context* f);
    // f has read the name of a block of this reader. When the block was read ahead whole
    // from there, as claim does for its piece; false when it was not.
    bool claim_block(const block_reader& reader, read_context* f);

private:
    struct piece;
    struct stretch;
    struct kind;
    void start_threads(const block_reader* readers, size_t reader_count);
    void note_survey();
    void plan();
    void wait_for_plan();
    void read_whole_blocks();
    void take_state(piece& p, read_context* f);

    // What the threads need of the reader's context, taken before it reads on.
    const text_file& file_;
    const std::string file_name_;
    const size_t start_;
    const int64_t start_line_;
    const size_t smallest_;
    area_records& records_;
    std::vector<std::unique_ptr<stretch>> stretches_;
    // Where the first piece may start, until the reader has waited for the plan.
    size_t horizon_ = SIZE_MAX;
    std::vector<std::unique_ptr<kind>> kinds_;
    // The whole blocks read ahead, in file order, each read once the one before it is.
    std::vector<std::unique_ptr<piece>> blocks_;
    size_t blocks_read_ = 0;
    const block_reader* entered_reader_ = nullptr;
    const kind* entered_ = nullptr;
    // The surveys on many threads, then the plan made by the last of them, which every
    // piece and the reader wait for.
    std::thread starter_;
    std::mutex lock_;
    std::condition_variable changed_;
    size_t surveyed_ = 0;
    bool planned_ = false;
};

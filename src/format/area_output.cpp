/*
 * Gathers output bytes in a buffer supplied by the caller and passes them to a sink whenever the
 * buffer is full. Copying fills the free room piece by piece and flushes in between, so a text may
 * be longer than the buffer. If the sink keeps using the bytes it took, the buffer is split and
 * the halves take turns. A failed write is remembered rather than reported at once, so finish has
 * to be called last, both to send the remainder and to learn the outcome.
 */
#include "format/area_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>

#include "base/owned_string.h"

area_output::area_output(output_sink& sink, char* buffer, size_t capacity, bool crlf_line_ends)
    : sink_(sink),
      buffer_(buffer),
      in_halves_(sink.holds_bytes()),
      part_size_(in_halves_ ? capacity / 2 : capacity),
      start_(buffer),
      end_(buffer + part_size_),
      at_(buffer),
      crlf_(crlf_line_ends) {
    assert(capacity >= min_capacity);
}

area_output& area_output::owned(const char* string) { return text(owned_bytes(string)); }

area_output& area_output::comment(const char* text) {
    size_t left = text ? std::strlen(text) : 0;
    while (left > 0) {
        if (room() == 0) flush();
        size_t piece = std::min(left, room());
        std::memcpy(at_, text, piece);
        // Copied whole, then mended: a name rarely holds a line break.
        for (char line_break : {'\n', '\r'}) {
            char* at = at_;
            // Each break character becomes one blank, so the length stays the same and "\r\n"
            // turns into two blanks.
            while (void* found =
                       std::memchr(at, line_break, static_cast<size_t>(at_ + piece - at))) {
                at = static_cast<char*>(found);
                *at++ = ' ';
            }
        }
        at_ += piece;
        text += piece;
        left -= piece;
    }
    return *this;
}

bool area_output::finish() {
    flush();
    // Settled even after a failed take, and either failure makes the result false.
    const bool settled = sink_.settle();
    return settled && !stopped_;
}

// After a failure the bytes are dropped but the buffer is still emptied, so the copying loops
// always find room and end.
void area_output::flush() {
    if (!stopped_ && at_ > start_)
        stopped_ = !sink_.take(start_, static_cast<size_t>(at_ - start_));
    // A sink that holds the bytes it took has them until its next take: the other half
    // is filled meanwhile.
    if (in_halves_) {
        start_ = start_ == buffer_ ? buffer_ + part_size_ : buffer_;
        end_ = start_ + part_size_;
    }
    at_ = start_;
}

void area_output::copy(const char* bytes, size_t size) {
    while (size > 0) {
        if (room() == 0) flush();
        size_t piece = std::min(size, room());
        std::memcpy(at_, bytes, piece);
        at_ += piece;
        bytes += piece;
        size -= piece;
    }
}

area_output& area_output::text_in_pieces(std::string_view bytes) {
    if (!crlf_) {
        copy(bytes.data(), bytes.size());
        return *this;
    }
    // Each "\n" is replaced by "\r\n": "a\nb" goes out as "a", the pair, then "b".
    while (!bytes.empty()) {
        const void* feed = std::memchr(bytes.data(), '\n', bytes.size());
        if (!feed) {
            copy(bytes.data(), bytes.size());
            break;
        }
        size_t line = static_cast<size_t>(static_cast<const char*>(feed) - bytes.data());
        copy(bytes.data(), line);
        copy("\r\n", 2);
        bytes.remove_prefix(line + 1);
    }
    return *this;
}

// A write may accept only part of the bytes, so the loop goes on with the rest. An interrupted
// call is repeated; a result of 0 counts as failure, which keeps the loop from running forever.
bool descriptor_sink::take(const char* bytes, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd_, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
#ifdef SYNC_FILE_RANGE_WRITE
    // Only a start, never a wait: a failure is the fsync's to report.
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    return true;
}

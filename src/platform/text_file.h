// A text file opened for reading: held whole in memory and read through a cursor, one byte
// at a time with one byte of push-back or many at once, the carriage returns before a line
// feed dropped (a run of them too, so that no text read keeps one at the end of a line).
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_reading.h"

class text_file {
public:
    // Opens a regular file of the current folder, its name matched regardless of case; null
    // when it cannot be opened or is larger than the limit.
    static std::unique_ptr<text_file> open(const std::string& name,
                                           size_t limit = largest_readable_file);
    // A file made of the given bytes (tests, the fuzzer).
    // Swapped in rather than moved: GCC misreads a moved short string as uninitialized.
    explicit text_file(std::string bytes) {
        data_.swap(bytes);
        begin_ = next_ = kept_returns_end_ = data_.data();
        end_ = next_ + data_.size();
        holds_zero_byte_ = std::memchr(data_.data(), '\0', data_.size()) != nullptr;
    }
    // A second cursor over the bytes of another file, from the offset on; the other file
    // must outlive it.
    text_file(const text_file& whole, size_t offset)
        : holds_zero_byte_(whole.holds_zero_byte_),
          begin_(whole.begin_),
          next_(whole.begin_ + offset),
          end_(whole.end_),
          kept_returns_end_(next_) {}
    // The cursor points into the bytes.
    text_file(const text_file&) = delete;
    text_file& operator=(const text_file&) = delete;

    // Next byte as 0-255, or end_of_file.
    int get() {
        if (given_back_ >= 0) {
            int c = given_back_;
            given_back_ = -1;
            return c;
        }
        if (next_ == end_) return end_of_file;
        unsigned char c = static_cast<unsigned char>(*next_++);
        return c == '\r' ? after_return() : c;
    }
    // Gives one byte back to be read again (end_of_file is ignored).
    void unget(int c) {
        if (c == end_of_file) return;
        // The byte just read steps the cursor back, a line feed that ended a run of CRs too
        // (it is read again as a line feed); any other byte waits beside the cursor.
        if (next_ > begin_ && static_cast<unsigned char>(next_[-1]) == c)
            --next_;
        else
            given_back_ = c;
    }
    // Every byte of the file, as read from the disk (a second cursor has none of its own).
    const std::string& bytes() const { return data_; }
    // Every byte the cursor goes over, from the file's start.
    std::string_view all_bytes() const { return {begin_, static_cast<size_t>(end_ - begin_)}; }
    bool at_end() const { return given_back_ < 0 && next_ == end_; }
    // Whether any byte of the file is 0: one search of the whole file spares one per string.
    bool holds_zero_byte() const { return holds_zero_byte_; }

    // For readers that scan many bytes at once: the bytes after the cursor as stored (the
    // CRs before a line feed still in them), and a step of the cursor past the first count
    // of them. A byte given back is not among them: get() gives it first.
    std::string_view unread() const { return {next_, static_cast<size_t>(end_ - next_)}; }
    void consume(size_t count) { next_ += count; }
    bool byte_given_back() const { return given_back_ >= 0; }

    // Where the cursor stands, the byte given back and what is known of the CRs ahead
    // included, so that another cursor over the same bytes can be put there.
    struct position {
        size_t offset;
        size_t kept_returns_end;
        int given_back;
    };
    position where() const {
        return {static_cast<size_t>(next_ - begin_), static_cast<size_t>(kept_returns_end_ - begin_),
                given_back_};
    }
    void go_to(const position& p) {
        next_ = begin_ + p.offset;
        kept_returns_end_ = begin_ + p.kept_returns_end;
        given_back_ = p.given_back;
    }

    // True when the first line ends with CR LF: the file was written by a DOS text-mode
    // writer, and is to be written back the same way.
    bool crlf_line_ends() const {
        const std::string_view bytes = all_bytes();
        size_t feed = bytes.find('\n');
        return feed != std::string_view::npos && feed > 0 && bytes[feed - 1] == '\r';
    }

    // The line feeds of the whole file, whatever has been read.
    size_t line_count() const { return std::count(begin_, end_, '\n'); }

    static constexpr int end_of_file = -1;

private:
    // The CR just read: a line feed when it starts a run of CRs that ends a line.
    int after_return();

    bool holds_zero_byte_;
    std::string data_;
    const char* begin_;
    const char* next_;
    const char* end_;
    // The end of the last run of CRs found not to end a line, so that it is looked at once.
    const char* kept_returns_end_;
    int given_back_ = -1;
};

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
        next_ = kept_returns_end_ = data_.data();
        end_ = next_ + data_.size();
        holds_zero_byte_ = std::memchr(data_.data(), '\0', data_.size()) != nullptr;
    }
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
        if (next_ > data_.data() && static_cast<unsigned char>(next_[-1]) == c)
            --next_;
        else
            given_back_ = c;
    }
    // Every byte of the file, as read from the disk.
    const std::string& bytes() const { return data_; }
    bool at_end() const { return given_back_ < 0 && next_ == end_; }
    // Whether any byte of the file is 0: one search of the whole file spares one per string.
    bool holds_zero_byte() const { return holds_zero_byte_; }

    // For readers that scan many bytes at once: the bytes after the cursor as stored (the
    // CRs before a line feed still in them), and a step of the cursor past the first count
    // of them. A byte given back is not among them: get() gives it first.
    std::string_view unread() const { return {next_, static_cast<size_t>(end_ - next_)}; }
    void consume(size_t count) { next_ += count; }
    bool byte_given_back() const { return given_back_ >= 0; }

    // True when the first line ends with CR LF: the file was written by a DOS text-mode
    // writer, and is to be written back the same way.
    bool crlf_line_ends() const {
        size_t feed = data_.find('\n');
        return feed != std::string::npos && feed > 0 && data_[feed - 1] == '\r';
    }

    // The line feeds of the whole file, whatever has been read.
    size_t line_count() const { return std::count(data_.begin(), data_.end(), '\n'); }

    static constexpr int end_of_file = -1;

private:
    // The CR just read: a line feed when it starts a run of CRs that ends a line.
    int after_return();

    bool holds_zero_byte_;
    std::string data_;
    const char* next_;
    const char* end_;
    // The end of the last run of CRs found not to end a line, so that it is looked at once.
    const char* kept_returns_end_;
    int given_back_ = -1;
};

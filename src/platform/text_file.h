// A text file opened for reading: held whole in memory, read one byte at a time with
// one byte of push-back, the carriage returns before a line feed dropped (a run of them
// too, so that no text read keeps one at the end of a line).
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "platform/file_reading.h"

class text_file {
public:
    // Opens a regular file of the current folder, its name matched regardless of case; null
    // when it cannot be opened or is larger than the limit.
    static std::unique_ptr<text_file> open(const std::string& name,
                                           size_t limit = largest_readable_file);
    // A file made of the given bytes (tests, the fuzzer).
    // Swapped in rather than moved: GCC misreads a moved short string as uninitialized.
    explicit text_file(std::string bytes) { data_.swap(bytes); }

    // Next byte as 0-255, or end_of_file.
    int get() {
        if (pushed_back_ >= 0) {
            int c = pushed_back_;
            pushed_back_ = -1;
            return c;
        }
        if (position_ >= data_.size()) return end_of_file;
        unsigned char c = data_[position_++];
        if (c == '\r' && position_ > kept_returns_end_) {
            size_t after = position_;
            while (after < data_.size() && data_[after] == '\r') ++after;
            if (after < data_.size() && data_[after] == '\n') {
                position_ = after + 1;
                c = '\n';
            } else {
                kept_returns_end_ = after;  // a run not ending a line is looked at once
            }
        }
        return c;
    }
    // Gives one byte back to be read again (end_of_file is ignored).
    void unget(int c) {
        if (c != end_of_file) pushed_back_ = c;
    }
    // Every byte of the file, as read from the disk.
    const std::string& bytes() const { return data_; }
    bool at_end() const { return pushed_back_ < 0 && position_ >= data_.size(); }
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
    std::string data_;
    size_t position_ = 0;
    size_t kept_returns_end_ = 0;
    int pushed_back_ = -1;
};

// A text file opened for reading: held whole in memory, read one byte at a time with
// one byte of push-back, a carriage return before a line feed dropped.
#pragma once

#include <memory>
#include <string>

class text_file {
public:
    // Opens a file of the current folder, its name matched regardless of case;
    // null when it cannot be opened.
    static std::unique_ptr<text_file> open(const std::string& name);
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
        if (c == '\r' && position_ < data_.size() && data_[position_] == '\n')
            c = data_[position_++];
        return c;
    }
    // Gives one byte back to be read again (end_of_file is ignored).
    void unget(int c) {
        if (c != end_of_file) pushed_back_ = c;
    }
    bool at_end() const { return pushed_back_ < 0 && position_ >= data_.size(); }

    static constexpr int end_of_file = -1;

private:
    std::string data_;
    size_t position_ = 0;
    int pushed_back_ = -1;
};

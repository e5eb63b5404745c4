// The bytes of an area file on their way out: gathered in a buffer of fixed size that is
// handed to a sink whenever it fills, so that writing a file of any size needs no memory
// beyond the buffer. Line feeds become CR LF on the way in when the file has those.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Where the full buffer goes: a file, a string, a comparison with the bytes of a file.
class output_sink {
public:
    // Takes the bytes; false ends the writing (the file could not be written, or the
    // comparison has seen what it looks for).
    virtual bool take(const char* bytes, size_t size) = 0;
    // True for a sink that goes on using the bytes of a take after it returns, until its
    // next take or its settle returns: the output then fills the halves of its buffer in
    // turn.
    virtual bool holds_bytes() const { return false; }
    // Waits until every byte taken is where it goes; true when every one got there.
    virtual bool settle() { return true; }

protected:
    ~output_sink() = default;
};

class area_output {
public:
    // The buffer is the caller's, at least min_capacity bytes; it must outlive the output
    // and, for a sink that holds bytes, the sink's settle.
    area_output(output_sink& sink, char* buffer, size_t capacity, bool crlf_line_ends);
    area_output(const area_output&) = delete;
    area_output& operator=(const area_output&) = delete;

    static constexpr size_t min_capacity = 64;

    // The bytes as they are, each line feed as the line end of the file.
    area_output& text(std::string_view bytes) {
        if (!crlf_ && bytes.size() <= room()) {
            if (!bytes.empty()) std::memcpy(at_, bytes.data(), bytes.size());  // data may be null
            at_ += bytes.size();
            return *this;
        }
        return text_in_pieces(bytes);
    }
    // Every byte of an owned string (nothing for null).
    area_output& owned(const char* string);
    area_output& character(char c) { return text(std::string_view(&c, 1)); }
    // A decimal number, as printf's %i or %lu writes it.
    area_output& number(long long value) {
        if (room() < 20) flush();
        at_ = std::to_chars(at_, end_, value).ptr;
        return *this;
    }
    // The text up to its first byte 0 (nothing for null), on one line: line feeds and
    // carriage returns as blanks. A reader skips a comment after "*" only up to the end of
    // its line, so a second line would be read as data.
    area_output& comment(const char* text);

    // Hands over what the buffer holds and settles the sink; true when every byte so far
    // got where the sink puts it.
    bool finish();
    // The sink has refused bytes: whatever is written from now on goes nowhere.
    bool stopped() const { return stopped_; }

private:
    size_t room() const { return static_cast<size_t>(end_ - at_); }
    void flush();
    // Copies bytes that hold no line feed to convert, a bufferful at a time.
    void copy(const char* bytes, size_t size);
    area_output& text_in_pieces(std::string_view bytes);

    output_sink& sink_;
    char* const buffer_;
    // Filled in halves, for a sink that holds bytes.
    const bool in_halves_;
    // The part of the buffer being filled: all of it, or one half.
    const size_t part_size_;
    char* start_;
    char* end_;
    char* at_;
    const bool crlf_;
    bool stopped_ = false;
};

// A sink that appends to a string (the tests, the checker's comparison).
class string_sink : public output_sink {
public:
    explicit string_sink(std::string& text) : text_(text) {}
    bool take(const char* bytes, size_t size) override {
        text_.append(bytes, size);
        return true;
    }

private:
    std::string& text_;
};

// A sink that writes to an open file descriptor, resuming after a signal. The disk's
// writing of each bufferful is started at once (where the system can), so that it goes on
// while the next one is put together and the fsync after the last has little left to do.
class descriptor_sink : public output_sink {
public:
    explicit descriptor_sink(int fd) : fd_(fd) {}
    bool take(const char* bytes, size_t size) override;

private:
    int fd_;
};

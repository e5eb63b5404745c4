// The error that ends the reading of a malformed area or list file. It is a value: the
// reader stops, and whoever started the read decides what to show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class read_context;

// The reader's own message, the line it stopped on and the file's name as the reader was
// given it; word is what it read and does not know (a block's name, a reset's letter),
// when the message is about one.
struct parse_failure {
    std::string message;
    int64_t line;
    std::string file;
    std::string word = {};
};

// Ends the read: throws the failure at the context's current line, which only
// guarded_read catches.
[[noreturn]] void parse_error(const read_context& in, const char* message,
                              std::string word = {});

// Runs a read; the parse error that ended it, or nothing when it read to its end.
template <class reading>
std::optional<parse_failure> guarded_read(reading&& read) {
    try {
        read();
    } catch (const parse_failure& failure) {
        return failure;
    }
    return std::nullopt;
}

// "message\nLine #n\n\n": the failure as the start-up check and the editor show it.
std::string parse_failure_text(const parse_failure& failure);

// Lets a test see a fatal parse error as an exception instead of the end of the run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "format/parse_error.h"

struct parse_failure {
    std::string message;
    int64_t line;
};

// While one lives, parse_error throws parse_failure; the previous handler comes back
// when it is destroyed.
class parse_error_catcher {
public:
    parse_error_catcher() : previous_(set_parse_error_handler(&throw_failure)) {}
    ~parse_error_catcher() { set_parse_error_handler(previous_); }
    parse_error_catcher(const parse_error_catcher&) = delete;
    parse_error_catcher& operator=(const parse_error_catcher&) = delete;

private:
    static void throw_failure(const char* message, int64_t line) {
        throw parse_failure{message, line};
    }

    parse_error_handler previous_;
};

// Runs a reading that must end in a fatal parse error, and checks its message and line.
template <class reading>
void expect_parse_error(reading read, const std::string& message, int64_t line) {
    parse_error_catcher catcher;
    try {
        read();
        ADD_FAILURE() << "no parse error";
    } catch (const parse_failure& failure) {
        EXPECT_EQ(failure.message, message);
        EXPECT_EQ(failure.line, line);
    }
}

// Checking the parse error a read ends in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "format/parse_error.h"

// Runs a reading that must end in a parse error, and checks its message and line.
template <class reading>
void expect_parse_error(reading read, const std::string& message, int64_t line) {
    std::optional<parse_failure> failure = guarded_read(read);
    ASSERT_TRUE(failure) << "no parse error";
    EXPECT_EQ(failure->message, message);
    EXPECT_EQ(failure->line, line);
}

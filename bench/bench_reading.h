// What the benchmarks share: a clock, and reading a generated area text.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "format/parse_error.h"
#include "format/read_context.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "platform/text_file.h"

inline double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads the text into the area as loading does (without the sort) and returns the seconds
// it took. A generated area must read: a parse error ends the benchmark with status 2.
inline double seconds_to_read(area_class& area, std::string bytes) {
    auto start = std::chrono::steady_clock::now();
    text_file file(std::move(bytes));
    read_context in(file);
    if (std::optional<parse_failure> failure = guarded_read([&] { read_area_file(area, &in); })) {
        std::fprintf(stderr, "generated area rejected: %s at line %lld\n", failure->message.c_str(),
                     static_cast<long long>(failure->line));
        std::exit(2);
    }
    return seconds_since(start);
}

// Text built up from printf-formatted pieces, for the generators of the benchmarks.
#pragma once

#include <cstdio>
#include <string>

class text_builder {
public:
    template <class... Args>
    void add(const char* format, Args... args) {
        char line[512];
        int length = std::snprintf(line, sizeof line, format, args...);
        text_.append(line, static_cast<size_t>(length));
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

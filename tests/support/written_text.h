// What a writer of the area file puts into a FILE*, caught as a string.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

template <class writer>
std::string written_text(writer write) {
    char* data = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&data, &size);
    write(out);
    std::fclose(out);
    std::string text(data, size);
    std::free(data);
    return text;
}

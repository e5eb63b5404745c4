// What a writer puts into a file, caught in memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

template <class writer>
std::string written_text(writer write) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    write(f);
    std::fclose(f);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

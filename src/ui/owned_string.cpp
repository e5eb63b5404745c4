/*
 * Makes, frees and replaces C strings allocated with malloc, so a copy made here is released with
 * free, not delete.
 */
#include "ui/owned_string.h"

#include <cstdlib>
#include <cstring>

char* copy_string(const char* text) {
    if (!text) return nullptr;
    size_t length = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(length + 1));
    std::memcpy(copy, text, length + 1);
    return copy;
}

char* copy_string(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void free_string(char*& text) {
    std::free(text);
    text = nullptr;
}

void replace_string(char*& field, const char* text) {
    // The copy is made before the free, so text may point into the old string.
    char* copy = copy_string(text);
    std::free(field);
    field = copy;
}

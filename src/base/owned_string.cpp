#include "base/owned_string.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

namespace {

// The whole bytes of the owned strings that hold a byte 0, by the string they belong to.
// An entry counts only while the string still shows its start, so a stale one (a string
// freed some other way, its address reused) is never taken for the new string.
std::unordered_map<const char*, std::string>& strings_with_zero_bytes() {
    static std::unordered_map<const char*, std::string> table;
    return table;
}

char* allocate_copy(const char* bytes, size_t length) {
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (!copy) throw std::bad_alloc();
    std::memcpy(copy, bytes, length);
    copy[length] = '\0';
    return copy;
}

void forget(const char* text) {
    auto& table = strings_with_zero_bytes();
    if (text && !table.empty()) table.erase(text);
}

}  // namespace

std::string_view owned_bytes(const char* text) {
    if (!text) return {};
    const auto& table = strings_with_zero_bytes();
    if (!table.empty()) {
        auto found = table.find(text);
        if (found != table.end() && std::strcmp(found->second.c_str(), text) == 0)
            return found->second;
    }
    return text;
}

char* copy_string(const char* text) {
    if (!text) return nullptr;
    std::string_view bytes = owned_bytes(text);
    if (bytes.size() != std::strlen(text)) return copy_string(std::string(bytes));
    return allocate_copy(text, bytes.size());
}

char* copy_string(const std::string& text) {
    char* copy = allocate_copy(text.data(), text.size());
    if (text.find('\0') != std::string::npos) strings_with_zero_bytes()[copy] = text;
    return copy;
}

void free_string(char*& text) {
    forget(text);
    std::free(text);
    text = nullptr;
}

void replace_string(char*& field, const char* text) {
    char* copy = copy_string(text);
    free_string(field);
    field = copy;
}

void replace_string(char*& field, const std::string& text) {
    char* copy = copy_string(text);
    free_string(field);
    field = copy;
}

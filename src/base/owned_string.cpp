#include "base/owned_string.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

// The whole bytes of the owned strings that hold a byte 0, by the string they belong to.
// An entry counts only while the string still shows its start, so a stale one (a string
// freed some other way, its address reused) is never taken for the new string. Areas read
// on different threads reach it through strings of their own, so the entries never mix;
// the lock keeps the table itself whole, and the count lets the strings without a byte 0,
// nearly all of them, pass without taking it.
struct zero_byte_table {
    std::mutex lock;
    std::atomic<size_t> size{0};
    std::unordered_map<const char*, std::string> strings;
};

zero_byte_table& strings_with_zero_bytes() {
    static zero_byte_table table;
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
    if (!text || table.size.load(std::memory_order_acquire) == 0) return;
    std::lock_guard<std::mutex> held(table.lock);
    table.strings.erase(text);
    table.size.store(table.strings.size(), std::memory_order_release);
}

void remember(const char* copy, const std::string& text) {
    auto& table = strings_with_zero_bytes();
    std::lock_guard<std::mutex> held(table.lock);
    table.strings[copy] = text;
    table.size.store(table.strings.size(), std::memory_order_release);
}

}  // namespace

std::string_view owned_bytes(const char* text) {
    if (!text) return {};
    auto& table = strings_with_zero_bytes();
    if (table.size.load(std::memory_order_acquire) != 0) {
        std::lock_guard<std::mutex> held(table.lock);
        auto found = table.strings.find(text);
        // The entry's bytes stay put until their own string is freed, which only the
        // string's owner does.
        if (found != table.strings.end() && std::strcmp(found->second.c_str(), text) == 0)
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
    if (text.find('\0') != std::string::npos) remember(copy, text);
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

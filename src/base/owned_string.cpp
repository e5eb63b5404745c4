#include "base/owned_string.h"

#include <atomic>
#include <cstdint>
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
    std::unordered_map<const char*, std::string> strings;
};

// The table's entries, read without a lock; constant-initialized, so that it needs no
// guard on the path of every string written.
std::atomic<size_t> zero_byte_entries{0};

zero_byte_table& strings_with_zero_bytes() {
    static zero_byte_table table;
    return table;
}

// Every owned string is preceded by a byte that tells how it was allocated.
enum allocation : char { allocated_alone, allocated_in_pool };

// Bytes, terminator and the allocation byte, laid from start.
char* lay_string(char* start, allocation kind, const char* bytes, size_t length) {
    start[0] = kind;
    char* text = start + 1;
    if (length) std::memcpy(text, bytes, length);
    text[length] = '\0';
    return text;
}

char* allocate_copy(const char* bytes, size_t length) {
    char* start = static_cast<char*>(std::malloc(length + 2));
    if (!start) throw std::bad_alloc();
    return lay_string(start, allocated_alone, bytes, length);
}

void forget(const char* text) {
    if (!text || zero_byte_entries.load(std::memory_order_acquire) == 0) return;
    auto& table = strings_with_zero_bytes();
    std::lock_guard<std::mutex> held(table.lock);
    table.strings.erase(text);
    zero_byte_entries.store(table.strings.size(), std::memory_order_release);
}

void remember(const char* copy, std::string_view text) {
    auto& table = strings_with_zero_bytes();
    std::lock_guard<std::mutex> held(table.lock);
    table.strings[copy] = std::string(text);
    zero_byte_entries.store(table.strings.size(), std::memory_order_release);
}

// A string allocated alone, of any bytes.
char* copy_bytes(std::string_view bytes, bool may_hold_zero_byte = true) {
    char* copy = allocate_copy(bytes.data(), bytes.size());
    if (may_hold_zero_byte && bytes.find('\0') != std::string_view::npos) remember(copy, bytes);
    return copy;
}

}  // namespace

// A block of strings, each laid after its two-byte distance from the block's start and its
// allocation byte, so that a string finds its block. The block's users are its strings not
// yet freed; while its pool fills it, the pool holds a share larger than any count of them
// and counts the strings it lays on its own, so that laying one needs no atomic operation.
struct string_pool::block {
    static constexpr size_t size = size_t{64} << 10;
    // Longer strings are allocated alone: a block is never left mostly empty for one.
    static constexpr size_t longest_string = size / 16;
    static constexpr size_t prefix = sizeof(uint16_t) + 1;

    static constexpr size_t pool_share = size_t{1} << 62;
    std::atomic<size_t> users{pool_share};

    static block* make() {
        void* memory = std::malloc(size);
        if (!memory) throw std::bad_alloc();
        return new (memory) block;
    }
    static block* of(const char* text) {
        uint16_t distance;
        std::memcpy(&distance, text - prefix, sizeof distance);
        return reinterpret_cast<block*>(const_cast<char*>(text - prefix) - distance);
    }
    // Drops users (one string, or the pool's share less the strings it laid).
    static void let_go(block* b, size_t users = 1) {
        if (b->users.fetch_sub(users, std::memory_order_acq_rel) == users) {
            b->~block();
            std::free(b);
        }
    }
};

string_pool::~string_pool() {
    if (filling_) block::let_go(filling_, block::pool_share - laid_);
}

char* string_pool::copy(std::string_view bytes, bool may_hold_zero_byte) {
    const size_t needed = block::prefix + bytes.size() + 1;
    if (needed > block::longest_string) return copy_bytes(bytes, may_hold_zero_byte);
    if (!filling_ || used_ + needed > block::size) {
        block* fresh = block::make();
        if (filling_) block::let_go(filling_, block::pool_share - laid_);
        filling_ = fresh;
        used_ = sizeof(block);
        laid_ = 0;
    }
    const uint16_t distance = static_cast<uint16_t>(used_);
    char* start = reinterpret_cast<char*>(filling_) + used_;
    std::memcpy(start, &distance, sizeof distance);
    char* text = lay_string(start + sizeof distance, allocated_in_pool, bytes.data(), bytes.size());
    used_ += needed;
    ++laid_;
    if (may_hold_zero_byte && std::memchr(text, '\0', bytes.size())) remember(text, bytes);
    return text;
}

std::string_view owned_bytes(const char* text) {
    if (!text) return {};
    if (zero_byte_entries.load(std::memory_order_acquire) != 0) {
        auto& table = strings_with_zero_bytes();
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

char* copy_string(const std::string& text) { return copy_bytes(text); }

void free_string(char*& text) {
    if (!text) return;
    forget(text);
    if (text[-1] == allocated_in_pool)
        string_pool::block::let_go(string_pool::block::of(text));
    else
        std::free(text - 1);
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

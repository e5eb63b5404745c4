#include "base/owned_string.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(owned_string, a_byte_0_and_what_follows_survive_copies_and_replacement) {
    char* read = copy_string("ab\0cd"s);
    EXPECT_STREQ(read, "ab");  // shown as a C string
    char* copy = copy_string(read);
    char* replaced = nullptr;
    replace_string(replaced, copy);
    EXPECT_EQ(std::string(owned_bytes(copy)), "ab\0cd"s);
    EXPECT_EQ(std::string(owned_bytes(replaced)), "ab\0cd"s);
    free_string(read);
    free_string(copy);
    free_string(replaced);
}

TEST(owned_string, whole_bytes_count_only_while_the_string_still_shows_their_start) {
    char* text = copy_string("ab\0cd"s);
    text[0] = 'x';  // as if its memory now held another string
    EXPECT_EQ(std::string(owned_bytes(text)), "xb");
    free_string(text);
    EXPECT_EQ(std::string(owned_bytes(nullptr)), "");
    EXPECT_EQ(std::string(owned_bytes("plain")), "plain");
}

// Enough strings to fill several of a pool's blocks, one too long to share a block, and
// one with a byte 0.
std::vector<std::string> texts_for_a_pool() {
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i)
        texts.push_back(std::string(i % 97, static_cast<char>('a' + i % 26)));
    texts.push_back(std::string(100000, 'L'));
    texts.push_back("ab\0cd"s);
    return texts;
}

TEST(owned_string, pooled_strings_hold_their_bytes_and_outlive_their_pool) {
    const std::vector<std::string> texts = texts_for_a_pool();
    std::vector<char*> strings;
    {
        string_pool pool;
        for (const std::string& text : texts) strings.push_back(pool.copy(text));
        for (size_t i = 0; i < strings.size(); i += 2) free_string(strings[i]);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!strings[i]) continue;
        EXPECT_EQ(owned_bytes(strings[i]), texts[i]);
        char* copy = copy_string(strings[i]);
        EXPECT_EQ(owned_bytes(copy), texts[i]);
        free_string(copy);
    }
    // The rest freed last to first, on another thread than the one that pooled them.
    std::thread([&strings] {
        for (auto string = strings.rbegin(); string != strings.rend(); ++string)
            free_string(*string);
    }).join();
    for (char* string : strings) EXPECT_EQ(string, nullptr);
}

TEST(owned_string, a_pooled_string_is_replaced_like_any_other) {
    string_pool pool;
    char* field = pool.copy("old");
    replace_string(field, "new");
    EXPECT_STREQ(field, "new");
    char* pooled = pool.copy("");
    EXPECT_STREQ(pooled, "");
    free_string(field);
    free_string(pooled);
}

}  // namespace

#include "base/owned_string.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace

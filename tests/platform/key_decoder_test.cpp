#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"

namespace {

std::vector<int> decode(key_decoder& decoder, const std::string& bytes) {
    for (unsigned char b : bytes) decoder.feed(b);
    std::vector<int> keys;
    int key;
    while (decoder.take_key(&key)) keys.push_back(key);
    return keys;
}

// Bytes, then the wait for more runs out.
std::vector<int> decode_then_expire(const std::string& bytes) {
    key_decoder decoder;
    std::vector<int> keys = decode(decoder, bytes);
    decoder.expire();
    std::vector<int> rest = decode(decoder, "");
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

std::string printable(const std::string& bytes) {
    std::string out;
    for (unsigned char b : bytes) {
        if (b == 0x1B)
            out += "ESC ";
        else if (b < 32 || b >= 127)
            out += "<" + std::to_string(b) + "> ";
        else
            out += std::string(1, (char)b) + " ";
    }
    return out;
}

const int home = extended_key(scan_home), end = extended_key(scan_end);
const int up = extended_key(scan_up), down = extended_key(scan_down);
const int left = extended_key(scan_left), right = extended_key(scan_right);
const int page_up = extended_key(scan_page_up), page_down = extended_key(scan_page_down);
const int del = extended_key(scan_delete), other = extended_key(scan_other),
          f1 = extended_key(scan_f1);

struct sequence_case {
    const char* bytes;
    int key;
};

// Every escape sequence the decoder knows, with the key it stands for.
const sequence_case sequences[] = {
    {"\x1b[A", up},
    {"\x1b[B", down},
    {"\x1b[C", right},
    {"\x1b[D", left},
    {"\x1bOA", up},
    {"\x1bOB", down},
    {"\x1bOC", right},
    {"\x1bOD", left},
    {"\x1b[H", home},
    {"\x1b[F", end},
    {"\x1bOH", home},
    {"\x1bOF", end},
    {"\x1b[1~", home},
    {"\x1b[4~", end},
    {"\x1b[7~", home},
    {"\x1b[8~", end},
    {"\x1b[3~", del},
    {"\x1b[5~", page_up},
    {"\x1b[6~", page_down},
    {"\x1b[1;5A", up},
    {"\x1b[1;2B", down},
    {"\x1b[1;3C", right},
    {"\x1b[1;5D", left},
    {"\x1b[1;5H", home},
    {"\x1b[1;2F", end},
    {"\x1b[3;5~", del},
    {"\x1b[5;2~", page_up},
    {"\x1b[6;5~", page_down},
    {"\x1bO5A", up},
    // Keys the forms have no use for: one ignorable extended key each.
    // F1, the help key, in each terminal's form.
    {"\x1bOP", f1},
    {"\x1b[11~", f1},
    {"\x1b[1;2P", f1},
    {"\x1b[[A", f1},
    {"\x1b[2~", other},
    {"\x1bOQ", other},
    {"\x1b[15~", other},
    {"\x1b[24;2~", other},
    {"\x1b[Z", other},
    {"\x1b[E", other},
    {"\x1b[[B", other},
    {"\x1b"
     "a",
     other},
};

TEST(key_decoder, each_sequence_gives_its_key) {
    for (const auto& c : sequences) {
        SCOPED_TRACE(printable(c.bytes));
        key_decoder decoder;
        EXPECT_EQ(decode(decoder, c.bytes), std::vector<int>{c.key});
        EXPECT_FALSE(decoder.waiting());
    }
}

TEST(key_decoder, cut_off_prefix_types_nothing_and_completes_later) {
    for (const auto& c : sequences) {
        std::string bytes = c.bytes;
        for (size_t cut = 1; cut < bytes.size(); ++cut) {
            std::string head = bytes.substr(0, cut);
            SCOPED_TRACE(printable(head) + "| " + printable(bytes.substr(cut)));
            key_decoder decoder;
            EXPECT_TRUE(decode(decoder, head).empty());
            EXPECT_TRUE(decoder.waiting());
            EXPECT_EQ(decode(decoder, bytes.substr(cut)), std::vector<int>{c.key});
            // When the rest never comes, only a lone Esc is a key; a partial sequence
            // must not leak into a field as text.
            std::vector<int> expected;
            if (cut == 1) expected.push_back(key_escape);
            EXPECT_EQ(decode_then_expire(head), expected);
        }
    }
}

TEST(key_decoder, ordinary_bytes_and_special_cases) {
    struct byte_case {
        std::string bytes;
        std::vector<int> keys;
    };
    const byte_case cases[] = {
        {"aZ9 ~", {'a', 'Z', '9', ' ', '~'}},
        {"\r", {key_enter}},
        {"\x7f", {key_backspace}},
        {"\b", {key_backspace}},
        {"\t\n", {'\t', '\n'}},
        {"\x03", {3}},
        // A NUL byte would look like the start of an extended key.
        {std::string(1, '\0'), {other}},
        {"\x1b", {key_escape}},
        {"\x1b\x1b", {key_escape, key_escape}},
        {"\x1b\r", {key_escape, key_enter}},
        {"\x1b\x1b[B", {key_escape, down}},
        // UTF-8 characters beyond ASCII are skipped whole.
        {"a\xc3\xa9"
         "b",
         {'a', 'b'}},
        {"\xe2\x95\x94x", {'x'}},
        {"\xf0\x9f\x98\x80y", {'y'}},
        {"\xc3"
         "b",
         {'b'}},
        {"\xff\x80z", {'z'}},
        // Reports and malformed sequences are dropped whole.
        {"\x1b[?1;2cq", {'q'}},
        {"\x1b[<0;10;5Mq", {'q'}},
        {"\x1b[Iq", {'q'}},
        {"\x1b[99~q", {'q'}},
        {"\x1b[1 Aq", {'q'}},
        {"\x1b[" + std::string(100, '1') + "Aq", {'q'}},
        // A control byte breaks a sequence off and counts on its own.
        {"\x1b[1\r", {key_enter}},
        {"\x1b[\x1b[A", {up}},
        {"\x1b[A\x1b[B\x1b[5~x", {up, down, page_up, 'x'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(printable(c.bytes));
        EXPECT_EQ(decode_then_expire(c.bytes), c.keys);
    }
}

TEST(key_decoder, lone_esc_waits_for_the_timeout) {
    key_decoder decoder;
    EXPECT_TRUE(decode(decoder, "\x1b").empty());
    EXPECT_TRUE(decoder.waiting());
    decoder.expire();
    EXPECT_FALSE(decoder.waiting());
    EXPECT_EQ(decode(decoder, "[A"), (std::vector<int>{key_escape, '[', 'A'}));
}

}  // namespace

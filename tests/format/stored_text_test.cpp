// A text stored as the reader gives it back is read back as stored: saving, loading and
// saving again changes nothing.
#include "base/stored_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/owned_string.h"
#include "format/read_context.h"
#include "format/read_primitives.h"
#include "format/write_primitives.h"
#include "support/written_text.h"

namespace {

// What the reader gives back of the text written as a one-line or a block string.
std::string read_back(const std::string& text, bool block) {
    char* owned = copy_string(text);
    std::string written = written_text([owned, block](area_output& out) {
        if (block)
            write_text_string(out, owned);
        else
            write_line_string(out, owned);
    });
    free_string(owned);
    text_file file(written);
    read_context in(file);
    std::string read;
    read_string(&read, &in);
    return read;
}

TEST(stored_text, is_what_the_reader_gives_back_whatever_blanks_end_it) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"a sword", "a sword"},
        {"a sword  ", "a sword"},
        {"  a sword", "a sword"},
        {"\ta sword\t", "a sword"},
        {"a room.\n\n", "a room."},
        {"\n\nA long hall.\nIt ends here. \r\n", "A long hall.\nIt ends here."},
        {"\v\fa\vb\f", "a\vb\f"},  // the reader keeps a form feed at the end
        {" ", ""},
        {"", ""},
        {"inner  blanks  stay", "inner  blanks  stay"},
        {"two\r\r\nlines\rkept", "two\nlines\rkept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string stored = as_read_back(c.typed);
        EXPECT_EQ(stored, c.stored);
        for (bool block : {false, true}) {
            SCOPED_TRACE(block ? "block" : "line");
            EXPECT_EQ(read_back(stored, block), stored);
            EXPECT_EQ(read_back(c.typed, block), stored) << "the reader's own rule";
        }
    }
}

TEST(stored_text, an_author_is_one_word_without_any_white_space) {
    EXPECT_EQ(as_one_word("Wren"), "Wren");
    EXPECT_EQ(as_one_word("Old\tWren"), "OldWren");
    EXPECT_EQ(as_one_word(" W r\ve\fn\r\n"), "Wren");
}

}  // namespace

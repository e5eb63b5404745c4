#include "walk/walk_where.h"

#include <string>
#include <vector>

#include "model/record_search.h"
#include "platform/console.h"
#include "walk/argument_words.h"
#include "walk/text_buffer.h"

void walk_where() {
    if (text_buffer[0] == '\0') {
        stdout_write("Where what?\n");
        return;
    }
    const std::vector<found_entry> found = find_records(text_buffer);
    empty_argument();
    if (found.empty()) {
        stdout_write("Nothing Found.\n");
        return;
    }
    for (const found_entry& entry : found) stdout_printf("%s\n", found_line(entry).c_str());
}

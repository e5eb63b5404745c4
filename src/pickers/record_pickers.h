// Choosing a record from a list of every record of its kind, and showing a reference to
// one as its number and name: the behaviour once, over any record list whose records
// begin their links with `next` and carry a `vnum` and a name string. Each record folder
// binds its own list, name and colours (pick_room beside the rooms, and so on).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "format/record_list.h"
#include "ui/colour_sets.h"

// Shows the lines in the pick list window with the line highlighted; the chosen line or a
// negative number for Esc and "C". With a caption (under the list, caption_offset
// columns in).
int select_record_line(const std::vector<std::string>& lines, int highlighted, colour_set colours,
                       const char* caption, int caption_offset);

// A record's line: "#n: name".
std::string record_line(int16_t number, const char* name);

// "(None)" for a number of 0 or less, "#n: name" for a known record, "#n: (Unknown)" when
// known is false.
std::string record_reference(int16_t number, bool known, const char* name);
// The reference, shown in the field.
void print_record_reference(int16_t number, bool known, const char* name, int first_column, int row,
                            int last_column, int attribute);

// The chosen record's vnum, -1 for "(None)", or the current number on Esc; with a caption,
// Esc and "C" give -1. The list grows with the area: one line per record whatever its name
// holds.
template <class record>
int16_t pick_record(record* head, char* record::*name, int16_t current, bool offer_none,
                    colour_set colours, const char* caption = nullptr, int caption_offset = 0) {
    std::vector<std::string> lines;
    if (offer_none) lines.push_back("(None)");
    int highlighted = 0;
    for (record* item = head; item; item = item->next) {
        if (item->vnum == current) highlighted = static_cast<int>(lines.size());
        lines.push_back(record_line(item->vnum, item->*name));
    }

    int chosen = select_record_line(lines, highlighted, colours, caption, caption_offset);
    if (chosen < 0) return caption ? -1 : current;
    if (offer_none && chosen == 0) return -1;
    int index = offer_none ? chosen - 1 : chosen;
    record* item = head;
    for (; item && index > 0; --index) item = item->next;
    return item ? item->vnum : current;
}

template <class record>
void print_record_ref(record* head, char* record::*name, int16_t number, int first_column, int row,
                      int last_column, int attribute) {
    const record* found = number > 0 ? find_by_vnum(head, number) : nullptr;
    print_record_reference(number, found != nullptr, found ? text_or_empty(found->*name) : "",
                           first_column, row, last_column, attribute);
}

// Choosing a record from a list of every record of its kind, and showing a reference to
// one as its number and name: the behaviour once, over any record list whose records
// begin their links with `next` and carry a `vnum` and a name string. Each record folder
// binds its own list, name and colours (pick_room beside the rooms, and so on).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "format/record_list.h"
#include "ui/colour_sets.h"
#include "ui/editor_results.h"
#include "ui/s_menu.h"

// How a record picker is offered.
struct record_pick_options {
    bool offer_none = false;  // "(None)" as the first line, chosen as -1
    // Under the list, caption_offset columns in; Esc and "C" then give -1.
    const char* caption = nullptr;
    int caption_offset = 0;
    // Enter on typed digits that match no record chooses the typed number itself, a record
    // of another area.
    bool typed_vnum_chosen = false;
};

// Shows the lines in the pick list window with the line highlighted; the chosen line, or a
// negative number for Esc and "C", or pick_typed with the digits in *typed.
int select_record_line(const std::vector<std::string>& lines, int highlighted, colour_set colours,
                       const record_pick_options& options, pick_typing typing, std::string* typed);

// The typed digits as a vnum, or 0 when they are no vnum (a leading 0, or beyond the
// highest).
int16_t typed_vnum(const std::string& digits);

// A record's line: "#n: name".
std::string record_line(int16_t number, const char* name);

// "(None)" for a number of 0 or less, "#n: name" for a known record, "#n: (Unknown)" when
// known is false.
std::string record_reference(int16_t number, bool known, const char* name);
// The reference, shown in the field.
void print_record_reference(int16_t number, bool known, const char* name, int first_column, int row,
                            int last_column, int attribute);

// The chosen record's vnum, -1 for "(None)", or the current number on Esc; with a caption,
// Esc and "C" give -1. The records are listed in vnum order (the list itself keeps its order)
// and the list grows with the area: one line per record whatever its name holds.
template <class record>
int16_t pick_record(record* head, char* record::*name, int16_t current, colour_set colours,
                    const record_pick_options& options) {
    std::vector<record*> sorted;
    for (record* item = head; item; item = item->next) sorted.push_back(item);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const record* a, const record* b) { return a->vnum < b->vnum; });

    std::vector<std::string> lines;
    pick_typing typing;
    typing.jump = list_jump::vnums;
    typing.typed_vnum_chosen = options.typed_vnum_chosen;
    if (options.offer_none) {
        lines.push_back("(None)");
        typing.vnums.push_back("");
    }
    int highlighted = 0;
    for (record* item : sorted) {
        if (item->vnum == current) highlighted = static_cast<int>(lines.size());
        lines.push_back(record_line(item->vnum, item->*name));
        typing.vnums.push_back(std::to_string(item->vnum));
    }

    std::string typed;
    const int chosen =
        select_record_line(lines, highlighted, colours, options, std::move(typing), &typed);
    if (chosen == pick_typed && typed_vnum(typed) > 0) return typed_vnum(typed);
    // Digits that are no vnum ("0", "40000") keep the number, as Esc does.
    if (chosen < 0) return options.caption ? -1 : current;
    if (options.offer_none && chosen == 0) return -1;
    const size_t index = static_cast<size_t>(options.offer_none ? chosen - 1 : chosen);
    return index < sorted.size() ? sorted[index]->vnum : current;
}

template <class record>
void print_record_ref(record* head, char* record::*name, int16_t number, int first_column, int row,
                      int last_column, int attribute) {
    const record* found = number > 0 ? find_by_vnum(head, number) : nullptr;
    print_record_reference(number, found != nullptr, found ? text_or_empty(found->*name) : "",
                           first_column, row, last_column, attribute);
}

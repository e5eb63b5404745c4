// The find: a text asked in a one-line window, then what it finds in a pick list whose
// lines open the editors the list screens open; after each editor the list is found again.
#pragma once

#include <string>
#include <vector>

#include "model/record_search.h"
#include "ui/list_screen.h"

class area_class;

// The results of the query: first those given (what the query found just before), then
// found again after every editor opened from them.
list_screen<found_entry> found_list_descriptor(area_class& area, const std::string& query,
                                               std::vector<found_entry> found);

// Asks "Find: " and shows what the text finds, or "Nothing Found." (nothing for a blank
// text). True when a result was opened, so the area may have changed.
bool find_anything(area_class& area);

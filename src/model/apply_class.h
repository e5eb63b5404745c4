// What an object changes in whoever uses it: a location of "applies.lst" and a modifier.
#pragma once

#include <cstdint>

// A plain record owned by its object's list of applies.
struct apply {
    apply* next = nullptr;
    int16_t location = 0;
    int16_t modifier = 0;
};

// Links a new apply at the end of the list, which keeps file and creation order.
apply* append_apply(apply*& list, int16_t location, int16_t modifier);
// Frees every apply of the list and leaves it empty.
void free_applies(apply*& list);

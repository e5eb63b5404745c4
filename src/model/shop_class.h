// A mobile's shop, and the #SHOPS and #SPECIALS blocks that attach shops and special
// functions to the mobiles read before them.
#pragma once

#include <cstdint>

#include "format/read_context.h"
#include "model/area_records.h"

// Owned by exactly one mobile (its `shop`) and freed with it.
struct shop_record {
    int16_t keeper = 0;
    int16_t race = 0;
    // Item types bought; 0 or less means none.
    int16_t buy_types[5] = {0, 0, 0, 0, 0};
    int16_t open_hour = 0;
    int16_t close_hour = 23;
    // The line of its #SHOPS entry; 0 for a shop made in the editor.
    int line = 0;
};

// Up to the line "0". Shops of unknown mobiles and second shops are dropped.
void read_shops_block(read_context* f, area_records& records);
// Up to the letter "S". Entries of unknown mobiles and second ones are dropped.
void read_specials_block(read_context* f, area_records& records);

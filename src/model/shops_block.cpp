// The #SHOPS block: one line per shop, after the mobiles it belongs to.
#include "format/read_primitives.h"
#include "format/vnum_index.h"
#include "format/write_primitives.h"
#include "model/mob_class.h"
#include "model/shop_class.h"

namespace {

// Whether the line ends (or its comment begins) before another number: an older shop line,
// which has no race after its closing hour.
bool line_ends_here(read_context* f) {
    int c = f->get();
    while (c == ' ' || c == '\t' || c == '\r') c = f->get();
    f->unget(c);
    return c == '\n' || c == '*' || c == text_file::end_of_file;
}

}  // namespace

void read_shops_block(read_context* f, area_records& records) {
    const vnum_index<mob_class> mobiles(records.mobs);  // no mobile comes or goes in the block
    f->in_shops = true;
    for (;;) {
        int16_t keeper = read_integer(f);
        if (keeper == 0) {
            f->in_shops = false;
            return;
        }
        int line = f->current_line();
        // Read into a local record so nothing is left allocated when a line is malformed.
        shop_record shop;
        for (int16_t& type : shop.buy_types) type = read_integer(f);
        // Profit on buying and on selling, written back as constants.
        read_integer(f);
        read_integer(f);
        shop.open_hour = read_integer(f);
        shop.close_hour = read_integer(f);
        if (f->older_shop_lines && line_ends_here(f))
            f->shops_without_race.push_back({keeper, line});
        else
            shop.race = read_integer(f);
        skip_rest_of_line(f);

        mob_class* mob = mobiles.find(keeper);
        if (!mob) f->dropped.push_back({dropped_block::shops, keeper, line});
        if (!mob || mob->shop) continue;
        shop.keeper = keeper;
        shop.line = line;
        mob->shop = new shop_record(shop);
    }
}

void mob_class::write_shop(area_output& out) const {
    out.number(vnum).character(' ');
    for (int16_t type : shop->buy_types) out.character(' ').number(type);
    out.text("  100 100  ").number(shop->open_hour).character(' ').number(shop->close_hour);
    out.text("  ").number(shop->race).text(" * ").comment(short_description).character('\n');
}

/*
 * Shows the shop of one mobile in a window whose fields change the shop record in place, and
 * returns the key's result, leaving a deletion to the caller.
 */
#include "editors/shop_editor.h"

#include <iterator>

#include "pickers/list_fields.h"
#include "pickers/record_pickers.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"

int edit_shop(mob_class& keeper) {
    // The pointer is followed unchecked: the keeper must have a shop.
    shop_record& shop = *keeper.shop;
    form f;
    f.window = form_window{16,
                           7,
                           65,
                           20,
                           shop_colours,
                           "Shopkeeper:\n~1~. Buy Type:\n~2~. Buy Type:\n~3~. Buy Type:\n"
                           "~4~. Buy Type:\n~5~. Buy Type:\n~6~. Open Hour:\n~7~. Close Hour:\n"
                           "~8~. Race:\n~*~. Delete this Shop"};
    // The mobile being edited, not the first one that happens to share its vnum.
    mob_class* m = &keeper;
    f.fields = {
        shown_text({30, 9, 63}, [m] { return record_line(m->vnum, m->short_description); })};
    // Key and row both follow from the index: i = 2 gives key "3" on row 12. The fields after the
    // loop have fixed keys and rows from "6" and 15 on, so the array has to keep its length of
    // five.
    for (int i = 0; i < static_cast<int>(std::size(shop.buy_types)); ++i)
        f.fields.push_back(list_value_field(key_set{'1' + i}, {31, 10 + i, 63}, shop.buy_types[i],
                                            "itypes.lst", shop_colours, true));
    f.fields.push_back(number_field("6", {32, 15, 58}, shop.open_hour, 2));
    f.fields.push_back(number_field("7", {33, 16, 58}, shop.close_hour, 2));
    f.fields.push_back(list_value_field("8", {27, 17, 63}, shop.race, "races.lst", shop_colours));
    f.leave_keys = {{"*", edit_delete}, {"\x1b", edit_leave}};
    return run_form(f);
}

#include "editors/obj_editor.h"

#include <string>

#include "base/owned_string.h"
#include "editors/apply_editor.h"
#include "editors/extra_desc_editor.h"
#include "editors/value_forms.h"
#include "pickers/list_fields.h"
#include "ui/editor_results.h"
#include "ui/form.h"
#include "ui/form_fields.h"
#include "ui/list_screen.h"
#include "ui/prompts.h"

namespace {

constexpr int first_list_row = 17;  // applies and keywords, one per row to the bottom
constexpr int last_list_row = 25;

// The applies on the left and the keywords of the extra descriptions on the right, one
// per row for as many as the screen has rows; a line feed in a text shows as a blank.
void show_applies_and_keywords(const obj_class& obj) {
    fill_rows(nullptr, first_list_row, last_list_row, value_colour);
    int row = first_list_row;
    for (const apply* a = obj.applies; a && row <= last_list_row; a = a->next, ++row)
        print_field(list_text({apply_text(*a)}).c_str(), 1, row, 39, value_colour);
    row = first_list_row;
    for (const extra_description* e = obj.extra_descriptions; e && row <= last_list_row;
         e = e->next, ++row)
        print_field(list_text({std::string(text_or_empty(e->keywords))}).c_str(), 41, row, 80,
                    value_colour);
}

}  // namespace

int edit_object(obj_class& obj) {
    form f;
    f.labels = {
        {"'~*' to Delete", 63, 1},
        {"Vnum:", 1, 2},
        {"~1~. Names:", 1, 4},
        {"~2~. Short Description:", 1, 6},
        {"~3~. Long Description:", 1, 8},
        {"~4~. Item Type:", 1, 11},
        {"~5~. Weight:", 36, 11},
        {"~F~. Flammable?", 59, 11},
        {"~6~. Flags", 1, 13},
        {"~7~. Wear Flags", 17, 13},
        {"~8~. Values", 39, 13},
        {"~C~. Cost:", 57, 13},
        {"~9~. Applies", 1, 16},
        {"~0~. Extra Descriptions", 41, 16},
    };
    f.fields = {
        shown_number({7, 2, 13}, obj.vnum),
        text_line_field("1", {11, 4, 80}, obj.names, "Names"),
        text_line_field("2", {23, 6, 80}, obj.short_description, "Short Description"),
        text_block_field("3", 9, 10, obj.long_description, 1, "Long Description"),
        list_value_field("4", {15, 11, 33}, obj.item_type, "itypes.lst", obj_colours),
        number_field("5", {47, 11, 57}, obj.weight, 4),
        yes_no_field("Ff", {73, 11, 78}, obj.flammable),
        flag_set_field("6", obj.object_flags, "objflags.lst", obj_colours),
        flag_set_field("7", obj.wear_flags, "wearflag.lst", obj_colours),
        {"8", nullptr, [&obj] { edit_values(obj); }, field_kind::form},
        long_field("Cc", {66, 13, 79}, obj.cost, 7),
        {"9", [&obj] { show_applies_and_keywords(obj); }, [&obj] { edit_applies(obj.applies); },
         field_kind::form},
        {"0", nullptr, [&obj] { edit_extra_descriptions(obj.extra_descriptions, obj_colours); },
         field_kind::form},
    };
    // A deleted object keeps its marks as they were.
    f.leave_keys = {{"*", edit_delete}, {"\x1b", edit_leave, [&obj] {
                                             set_automatic_marks(obj);
                                             return true;
                                         }}};
    // The form fills only its own rows and columns; what the screen held before (the
    // editing menu) would show between them.
    clear_screen();
    return run_form(f);
}

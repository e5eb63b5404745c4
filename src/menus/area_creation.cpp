#include "menus/area_creation.h"

#include <string>

#include "base/owned_string.h"
#include "menus/file_names.h"
#include "menus/save_area.h"
#include "model/area_class.h"
#include "model/area_writer.h"
#include "ui/editor_results.h"
#include "ui/form_fields.h"
#include "ui/prompts.h"
#include "ui/status_line.h"

namespace {

constexpr colour_set creation_colours{5, 7, 13};

// Whether the present area may be replaced: saved first on Y (only a successful save
// lets it go), dropped on N.
bool may_replace(area_class& area) {
    if (area.area_number == -1) return true;
    int key = message_box_whole("    Area already Created or Loaded.\n           Save First(Y/N)?");
    if (key == 'Y' || key == 'y') return save_area(area);
    return key == 'N' || key == 'n';
}

// The number is shown only once it is a legal one, so a refused number leaves the field
// blank.
form_field checked_area_number_field(key_set keys, field_place place, int16_t& number) {
    form_field field = number_field(keys, place, number, 3);
    field.show = [place, &number] {
        if (number >= 0)
            print_int_field(number, place.column, place.row, place.end_column, value_colour);
        else
            print_field("", place.column, place.row, place.end_column, value_colour);
    };
    field.edit = [edit = field.edit, &number] {
        edit();
        if (!is_area_number(number)) {
            message_box_whole("\n Area Number must be between 0 and 310");
            number = -1;
        }
    };
    return field;
}

// Leaving the form: an area without a legal number or a file name is not created.
bool settle_creation(area_class& area) {
    if (!is_area_number(area.area_number)) {
        area.area_number = -1;
        free_string(area.file_name);
        failure_window("\nIllegal Area Number. Area not Created.");
    } else if (!area.file_name) {
        area.area_number = -1;
        failure_window("\n Illegal Filename. Area not Created.");
    } else {
        report_result("Created area " + std::to_string(area.area_number));
    }
    return true;
}

}  // namespace

bool create_area(area_class& area) {
    if (!may_replace(area)) return false;
    area.clear();

    form f;
    f.window = form_window{26, 10, 55, 15, creation_colours, "~1~. Area Number:\n~2~. Filename:"};
    f.fields = {
        checked_area_number_field("1", {44, 12, 53}, area.area_number),
        file_name_field("2", {41, 13, 53}, area.file_name),
    };
    f.leave_keys = {{"\x1b", edit_leave, [&area] { return settle_creation(area); }}};
    run_form(f);
    return true;
}

#include "menus/other_options.h"

#include "menus/file_names.h"
#include "menus/revnum.h"
#include "model/area_class.h"
#include "ui/builder_actions.h"
#include "ui/form.h"

namespace {

enum options_result { options_left, options_revnum };

constexpr colour_set options_colours{5, 13, 15};

// The area would have nowhere to be saved.
bool has_file_name(const area_class& area) {
    if (area.file_name) return true;
    message_box_whole("\n   You Must Choose a Valid Filename.");
    return false;
}

}  // namespace

void other_options(area_class& area) {
    form f;
    f.window = form_window{22,
                           10,
                           59,
                           16,
                           options_colours,
                           "~1~. Change Filename:\n~2~. Re-Vnum Area\n~3~. Rotate Area"};
    f.fields = {
        file_name_field("1", {44, 12, 57}, area.file_name),
        {"3", nullptr, [] { message_box_whole("\n        Coming in Next Version."); }},
    };
    f.leave_keys = {{"2", options_revnum},
                    {"\x1b", options_left, [&area] { return has_file_name(area); }}};
    // The form (its file name) and each re-vnum are a step each.
    auto options_form = [&f] {
        builder_action action;
        action.name("change of the file name");
        return run_form(f);
    };
    // Re-vnum opens its own window once this one is gone.
    while (options_form() == options_revnum) {
        builder_action action;
        action.name("re-vnum of the area");
        revnum_area(area);
    }
}

/*
 * Checks the list files in one pass inside guarded_read, so that a parse failure in any of them
 * comes back as a value and the program is ended from a single place.
 */
#include "shell/start_up_check.h"

#include "format/list_files.h"
#include "shell/terminal_parse_error.h"

namespace {

// The value and flag lists, checked first.
const char* const value_and_flag_lists[] = {
    "ACTIONS.LST", "AFFECTS.LST",  "APPLIES.LST",  "DOORS.LST",  "DAMTYPES.LST",
    "ITYPES.LST",  "LIQTYPES.LST", "OBJFLAGS.LST", "RFLAGS.LST", "SECTORS.LST",
    "WEARLOC.LST", "WEARFLAG.LST", "KLANG.LST",    "PLANG.LST",
};

void check_every_list_file() {
    for (const char* name : value_and_flag_lists)
        check_list_file(name, list_check_form::value_and_flag_list);
    check_list_file("SPECFUNS.LST", list_check_form::name_list);
    check_list_file("RSPECS.LST", list_check_form::name_list);
    check_list_file("SPELLS.LST", list_check_form::spell_list);
    check_list_file("TRIGGERS.LST", list_check_form::trigger_list);
}

}  // namespace

// A return from here means that no failure came back, since end_with_parse_error does not return.
void run_start_up_check() {
    if (std::optional<parse_failure> failure = guarded_read(check_every_list_file))
        end_with_parse_error(*failure);
}

#include "shell/start_up_check.h"

#include "format/list_files.h"
#include "format/read_state.h"

namespace {

// The value and flag lists, checked in phase 0.
const char* const value_and_flag_lists[] = {
    "ACTIONS.LST", "AFFECTS.LST",  "APPLIES.LST",  "DOORS.LST",  "DAMTYPES.LST",
    "ITYPES.LST",  "LIQTYPES.LST", "OBJFLAGS.LST", "RFLAGS.LST", "SECTORS.LST",
    "WEARLOC.LST", "WEARFLAG.LST", "KLANG.LST",    "PLANG.LST",
};

}  // namespace

void run_start_up_check() {
    list_check_phase = 0;
    for (const char* name : value_and_flag_lists) check_list_file(name);
    list_check_phase = 1;
    check_list_file("SPECFUNS.LST");
    check_list_file("RSPECS.LST");
    list_check_phase = 2;
    check_list_file("SPELLS.LST");
    list_check_phase = 3;
    check_list_file("TRIGGERS.LST");
    list_check_phase = -1;
}

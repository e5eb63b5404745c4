// Turning a typed area file name into the name the area is saved under: upper case, the
// extension ".ARE", at most 12 characters, a name the folder can hold and the load list
// shows.
#pragma once

#include <optional>
#include <string>

#include "ui/form_fields.h"

// The normalised name, or nothing when the name is refused (the reason is shown in the
// message window). A name that an existing file already has is taken only after the
// builder agrees; a new name is tried by creating the file and removing it again, so
// nothing is left behind and no existing file is touched.
std::optional<std::string> check_file_name(const char* typed);

// The file name of a form: typed in place (at most 12 characters) and checked; a refused
// name leaves the area without one.
form_field file_name_field(key_set keys, field_place place, char*& file_name);

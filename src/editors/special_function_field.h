// The mobile form's special-function field: a name from "specfuns.lst" and, for
// "spec_one_spell", a spell from "spells.lst".
#pragma once

#include "model/mob_class.h"
#include "ui/form.h"

// Shows the spell for "spec_one_spell", else the function's name, "(None)" for none.
form_field special_function_field(key_set keys, field_place place, mob_class& mob);

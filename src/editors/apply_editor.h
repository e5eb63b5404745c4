// How an apply is shown, the list screen of an object's applies and the window of one.
#pragma once

#include <string>

#include "model/apply_class.h"

// The location's name in "applies.lst" ("(Unknown)" when it has none) and " by <modifier>".
std::string apply_text(const apply& entry);

// Changes the object's list in place (its head too, when the first apply is deleted).
void edit_applies(apply*& list);

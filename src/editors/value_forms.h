// The four values of an object mean different things for each item type; each item type
// has its own small form for them, or needs none.
#pragma once

#include "model/obj_class.h"

// What the game expects of heavy armour and heavy weapons: armour rated above 5 is metal,
// a weapon heavier than 9 takes both hands. The value forms set the marks when they open,
// the object form when it is left with Esc.
void set_automatic_marks(obj_class& obj);

// Opens the value form of the object's item type, or says that the type needs no values.
void edit_values(obj_class& obj);

// The four values of an object mean different things for each item type; each item type
// has its own small form for them, or needs none.
#pragma once

#include "objects/obj_class.h"

// Armour rated above this is metal; a weapon heavier than this takes both hands. The
// value forms set the marks when they open, the object form when it is left with Esc.
constexpr int armor_limit_without_metal = 5;
constexpr int weight_limit_one_hand = 9;

// Opens the value form of the object's item type, or says that the type needs no values.
void edit_values(obj_class& obj);

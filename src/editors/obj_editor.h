#pragma once

#include "model/obj_class.h"

// The full-screen object form. Returns edit_delete ("*") or edit_leave (Esc).
int edit_object(obj_class& obj);

#include "objects/extra_desc_editor.h"

// A stand-in until the editor is built: it changes nothing.
void edit_extra_descriptions(extra_description*&, colour_set) {}

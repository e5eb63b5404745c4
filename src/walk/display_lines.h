// The one-line views of mobiles and objects that the room display, "look" and the
// fight and poke reports share.
#pragma once

class mob_class;
class obj_class;

// The text, or the stand-in shown for a text that was never set.
const char* text_or(const char* text, const char* missing);

// The mobile's line in a room: its aura and visibility prefixes, then its long
// description.
void show_mobile_line(const mob_class* mob);

enum class object_line_form {
    long_form,   // on the floor: the long description
    short_form,  // carried, worn or inside a container: the short description
};
// The object's line: its aura prefixes, then the description of the form.
void show_object_line(const obj_class* obj, object_line_form form);

// The name a sentence uses for the mobile or object: its short description, or
// "*No Short Description*".
const char* mobile_name(const mob_class* mob);
const char* object_name(const obj_class* obj);
// Writes the text with its first letter in capitals, as at the start of a sentence;
// the stored text is left as it is.
void print_capitalised(const char* text);

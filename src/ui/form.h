// One engine for every form of the editor. A form is a table: labels at fixed places, the
// fields (the keys that edit each, and how its value is shown and edited) and the keys
// that leave it, each with an optional hook that may refuse to leave. The engine paints
// every value before each key, reads the key whole and runs the field it belongs to.
//
// A full-screen form writes its labels over what is on the screen and clears the screen
// when it is left; a window form is a framed window whose text holds the labels, and
// leaving it puts back what the window covered.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/colour_sets.h"
#include "ui/key_help.h"
#include "ui/whole_keys.h"

// Where a field shows its value: columns column..end_column of one row.
struct field_place {
    int column;
    int row;
    int end_column;
};

struct form_label {
    const char* text;  // "~" marks the hot key
    int column;
    int row;
    // The last column the label clears; 0 for the label's own width.
    int end_column = 0;
};

// How a field's keys edit it, as the help window says it.
enum class field_kind {
    other,        // the label alone says it
    typed_text,   // typed in place
    number,       // digits typed in place
    toggle,       // Yes and No
    cycle,        // a few values in turn
    list,         // a pick list
    text_editor,  // the text editor
    flag_list,    // the flag list
    form,         // a form or list of its own
};

struct form_field {
    key_set keys;                // empty for a value that is only shown
    std::function<void()> show;  // paints the value; may be empty
    std::function<void()> edit;  // what the keys do; may be empty
    field_kind kind = field_kind::other;
    // What the keys do, in a few words, for keys that no label names (the help window
    // says it); may be null.
    const char* description = nullptr;
};

struct form_leave_key {
    key_set keys;
    int result;
    // Runs before the form is left; false keeps the form open. May be empty.
    std::function<bool()> before_leaving = nullptr;
};

struct form_window {
    int left;
    int top;
    int right;
    int bottom;
    colour_set colours;
    const char* text;  // the labels, one per line, "~" marking hot keys
};

struct form {
    std::vector<form_label> labels;     // printed once, in label_colour
    std::optional<form_window> window;  // none: a full-screen form
    std::vector<form_field> fields;
    std::vector<form_leave_key> leave_keys;
    // Runs once, before the first paint (a rule that applies on opening). May be empty.
    std::function<void()> on_open = nullptr;
};

// Runs the form until one of its leaving keys is pressed and its hook agrees; returns
// that key's result. Keys that no field or leaving key holds are ignored, and so is
// every extended key the form does not bind.
int run_form(const form& f);

// The innermost form being run, or null: the table whose keys the screen answers to now.
const form* form_on_screen();

// The help window's lines: each field's keys with its label and how it is edited, then the
// leaving keys (with the form's own label where it has one), then F1.
std::vector<key_help> form_key_help(const form& f);

// The label's text as shown: without its "~" marks.
int visible_width(const char* text);

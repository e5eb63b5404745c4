/*
 * Runs a form that is described by data. run_form puts up the window, if there is one, and the
 * labels; run_keys then shows the values and acts on one key after another until a leave key gives
 * the result. The help window is built from the same fields, leave keys and labels, so it follows
 * the form's own description. A field's edit may open another form, which becomes the innermost
 * one until its run_keys returns.
 */
#include "ui/form.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "platform/console.h"
#include "ui/editor_results.h"
#include "ui/prompts.h"
#include "ui/textwin.h"

namespace {

// An end_column of 0 is worked out from the text: "~1~ Name" at column 5 shows 6 characters and so
// ends at column 10.
void print_labels(const std::vector<form_label>& labels) {
    for (const form_label& label : labels) {
        int end =
            label.end_column ? label.end_column : label.column + visible_width(label.text) - 1;
        print_field(label.text, label.column, label.row, end, label_colour);
    }
}

void show_values(const std::vector<form_field>& fields) {
    for (const form_field& field : fields)
        if (field.show) field.show();
}

// The first match wins, so a key given to two fields reaches the earlier one.
const form_field* field_for(const std::vector<form_field>& fields, int key) {
    for (const form_field& field : fields)
        if (field.keys.has(key)) return &field;
    return nullptr;
}

const form_leave_key* leave_key_for(const std::vector<form_leave_key>& keys, int key) {
    for (const form_leave_key& leave : keys)
        if (leave.keys.has(key)) return &leave;
    return nullptr;
}

// Full-screen forms have no frame: the help takes the labels' colour and the hot keys'.
colour_set help_colours(const form& f) {
    return f.window ? f.window->colours : colour_set{label_colour, 7, 11};
}

// The form whose keys are being read, null when there is none; each form_shown remembers the one
// outside it.
const form* innermost_form = nullptr;

// For as long as it lives, the form is the one on the screen.
class form_shown {
public:
    explicit form_shown(const form& f) : outer_(innermost_form) { innermost_form = &f; }
    ~form_shown() { innermost_form = outer_; }
    form_shown(const form_shown&) = delete;
    form_shown& operator=(const form_shown&) = delete;

private:
    const form* outer_;
};

int run_keys(const form& f) {
    const form_shown shown(f);
    for (;;) {
        show_values(f.fields);
        int key = read_whole_key();
        // The form may use "?" as a key of its own, and asks_for_help is told whether it does.
        if (asks_for_help(key, field_for(f.fields, '?') || leave_key_for(f.leave_keys, '?'))) {
            show_key_help(form_key_help(f), help_colours(f));
            continue;
        }
        // Leave keys are looked up before the fields and win a key that both have. A
        // before_leaving that returns false keeps the form open, and the values are shown again.
        if (const form_leave_key* leave = leave_key_for(f.leave_keys, key)) {
            if (!leave->before_leaving || leave->before_leaving()) return leave->result;
            continue;
        }
        const form_field* field = field_for(f.fields, key);
        if (field && field->edit) field->edit();
    }
}

const char* kind_words(field_kind kind) {
    switch (kind) {
        case field_kind::typed_text:
            return "text: type, Esc ends";
        case field_kind::number:
            return "number: digits, Enter or Esc ends";
        case field_kind::toggle:
            return "toggles";
        case field_kind::cycle:
            return "cycles";
        case field_kind::list:
            return "opens a list";
        case field_kind::text_editor:
            return "opens the text editor";
        case field_kind::flag_list:
            return "opens the flag list";
        case field_kind::form:
            return "opens its form";
        case field_kind::other:
            // No words for this kind, so that joined gives the label alone.
            break;
    }
    return "";
}

const char* result_words(int result) {
    switch (result) {
        case edit_delete:
            return "delete this record";
        case edit_copy:
            return "copy this record";
        default:
            return "keep and go back";
    }
}

// The label texts of the form, window lines included.
std::vector<std::string> label_texts(const form& f) {
    std::vector<std::string> texts;
    for (const form_label& label : f.labels) texts.push_back(label.text);
    if (f.window && f.window->text) {
        std::string text = f.window->text;
        // For "ab\ncd" the pieces start at 0 and 3, and the next start, 6, lies past the size of 5
        // and ends the loop.
        for (size_t start = 0; start <= text.size();) {
            size_t end = std::min(text.find('\n', start), text.size());
            texts.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    return texts;
}

// The label whose only hot key is one of the keys, without its marks; "" when none is.
std::string label_of(const std::vector<std::string>& labels, const key_set& keys) {
    for (const std::string& label : labels) {
        size_t mark = label.find('~');
        if (mark == std::string::npos || mark + 1 >= label.size()) continue;
        // "~1~" or "~1" marks the one key; any other mark makes the label one of several keys.
        size_t after = mark + 2;
        if (after < label.size() && label[after] == '~') ++after;
        // A label such as "~A~/~B~" has a second hot key and is passed over, since its words would
        // not belong to one key alone.
        if (label.find('~', after) != std::string::npos) continue;
        const unsigned char hot = static_cast<unsigned char>(label[mark + 1]);
        for (int code : keys.codes()) {
            // toupper takes no values above the unsigned char range, so larger key codes are ruled
            // out before the call.
            if (code < 256 && std::toupper(code) == std::toupper(hot)) {
                std::string shown;
                for (char c : label)
                    if (c != '~') shown += c;
                return shown;
            }
        }
    }
    return "";
}

// What the help names the field by: its label, else its own description.
std::string field_label(const std::vector<std::string>& labels, const form_field& field) {
    const std::string label = label_of(labels, field.keys);
    // With neither a label nor a description the result is empty, and joined falls back on the
    // words for the kind.
    return label.empty() && field.description ? field.description : label;
}

// "A" for "Aa", "1/F" for two keys that differ.
std::string keys_named(const key_set& keys) {
    std::vector<std::string> names;
    for (int code : keys.codes()) {
        std::string name = key_name(code);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::string named;
    for (const std::string& name : names) named += (named.empty() ? "" : "/") + name;
    return named;
}

std::string joined(const std::string& label, const char* words) {
    if (label.empty()) return words;
    if (!*words) return label;
    return label + " - " + words;
}

}  // namespace

const form* form_on_screen() { return innermost_form; }

// Fields without keys are left out, though run_keys shows their values. A field's line joins its
// label and kind, as in "Name - toggles", while a leave key's label stands in place of the words
// for its result.
std::vector<key_help> form_key_help(const form& f) {
    const std::vector<std::string> labels = label_texts(f);
    std::vector<key_help> lines;
    for (const form_field& field : f.fields)
        if (!field.keys.empty())
            lines.push_back({keys_named(field.keys),
                             joined(field_label(labels, field), kind_words(field.kind))});
    for (const form_leave_key& leave : f.leave_keys) {
        std::string label = label_of(labels, leave.keys);
        lines.push_back(
            {keys_named(leave.keys), label.empty() ? result_words(leave.result) : label});
    }
    lines.push_back({"F1", "this help"});
    return lines;
}

// A "~" is not counted but the character after it is, whatever it may be: "~1~ Name" gives 1 for
// the digit, 1 for the blank after the second mark and 4 for the letters. A "~" at the very end
// adds nothing.
int visible_width(const char* text) {
    int width = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '~') {
            if (!*++p) break;
        }
        ++width;
    }
    return width;
}

// on_open runs once, after the labels and before the first values. A full-screen form leaves a
// cleared screen behind, so the caller has to draw its own again.
int run_form(const form& f) {
    if (!f.window) {
        print_labels(f.labels);
        if (f.on_open) f.on_open();
        int result = run_keys(f);
        clear_screen();
        return result;
    }
    const form_window& w = *f.window;
    // The window cuts its text in place, so it gets a copy of its own.
    std::string text = w.text ? w.text : "";
    // The window is handed a pointer into text, so text is declared first and outlives it.
    textwin window(&text[0], w.left, w.top, w.right, w.bottom, w.colours.frame, w.colours.text,
                   w.colours.hot);
    window.draw();
    print_labels(f.labels);
    if (f.on_open) f.on_open();
    return run_keys(f);
}

#include "ui/form.h"

#include <memory>
#include <string>

#include "platform/console.h"
#include "ui/prompts.h"
#include "ui/textwin.h"

namespace {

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

int run_keys(const form& f) {
    for (;;) {
        show_values(f.fields);
        int key = read_whole_key();
        if (const form_leave_key* leave = leave_key_for(f.leave_keys, key)) {
            if (!leave->before_leaving || leave->before_leaving()) return leave->result;
            continue;
        }
        const form_field* field = field_for(f.fields, key);
        if (field && field->edit) field->edit();
    }
}

}  // namespace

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
    textwin window(&text[0], w.left, w.top, w.right, w.bottom, w.colours.frame, w.colours.text,
                   w.colours.hot);
    window.draw();
    print_labels(f.labels);
    if (f.on_open) f.on_open();
    return run_keys(f);
}

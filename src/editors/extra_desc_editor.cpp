/*
 * Lists the extra descriptions of one owner and opens a window on the entry chosen. The list
 * screen works on the owner's own head pointer, and the window answers with edit_delete or
 * edit_leave to say whether the entry is to go. An entry without keywords can be left only by
 * agreeing to its deletion.
 */
#include "editors/extra_desc_editor.h"

#include <cctype>

#include "base/owned_string.h"
#include "editors/owned_list_screen.h"
#include "ui/edit_class.h"
#include "ui/editor_results.h"
#include "ui/form.h"
#include "ui/form_fields.h"

namespace {

// Keywords of blanks only are no keywords: nobody can look at them.
bool has_keywords(const char* keywords) {
    // Null keywords count as empty. The cast keeps characters above 127 from reaching isspace as
    // negative values, which it does not accept.
    for (const char* p = text_or_empty(keywords); *p; ++p)
        if (!std::isspace(static_cast<unsigned char>(*p))) return true;
    return false;
}

// The window of one extra description: edit_delete when it is to go, else edit_leave.
int edit_extra_description(extra_description& entry, colour_set colours) {
    // Set by the Esc check below, since the result tied to the Esc key is fixed as edit_leave.
    bool confirmed_removal = false;
    form f;
    f.window = form_window{18,
                           9,
                           63,
                           16,
                           colours,
                           "~1~. Edit Keywords:\n~2~. Edit Description\n\n"
                           "~*~. Delete this Extra Desciption"};
    form_field description = text_block_field("2", 0, 0, entry.description, 100, "Description");
    description.show = nullptr;  // the window has no room for the text
    f.fields = {text_line_field("1", {38, 11, 62}, entry.keywords, "Keywords"), description};
    // Keywords of "  " bring up the question: Y lets the form close with the flag set, any other
    // key returns false and refuses the leave.
    auto leave_or_ask = [&entry, &confirmed_removal] {
        if (has_keywords(entry.keywords)) return true;
        int key = message_box_whole(
            " Extra Description has no Keywords and\n will be Deleted.  Continue(Y/N)?");
        confirmed_removal = key == 'Y' || key == 'y';
        return confirmed_removal;
    };
    f.leave_keys = {{"*", edit_delete}, {"\x1b", edit_leave, leave_or_ask}};
    int result = run_form(f);
    // Esc followed by Y gives edit_leave from the form, which is turned into edit_delete here.
    return confirmed_removal ? edit_delete : result;
}

}  // namespace

void edit_extra_descriptions(extra_description*& list, colour_set colours) {
    list_screen<extra_description> screen = owned_list_screen(
        list, {21, 6, 59, 20, colours, "Press 'C' to Add an Extra Description", 22});
    screen.line = [](const extra_description& entry) {
        return std::string(text_or_empty(entry.keywords));
    };
    // The address of the owner's head, not a copy of its value, so that adding to an empty list
    // can change the head itself.
    extra_description** head = &list;
    screen.create = [head] { return append_extra_description(*head); };
    screen.edit = [colours](extra_description& entry) {
        return edit_extra_description(entry, colours);
    };
    run_list_screen(screen);
}

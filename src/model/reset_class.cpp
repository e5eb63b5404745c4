/*
 * Keeps resets in the list of their type, linking them on construction and unlinking them on
 * destruction, and reads the #RESETS block into those lists. A remembered tail for each list
 * spares appending a walk from the head. The tail is only a hint, checked before use.
 */
#include "model/reset_class.h"

#include <memory>

#include "format/read_primitives.h"
#include "format/record_list.h"

namespace {

// The list a reset of the type is kept in; -1 for a type no list takes.
int list_of_type(char type) {
    // M, E and G share one list, because an E or G reset belongs to the M reset before it and its
    // place is what says so.
    switch (type) {
        case 'M':
        case 'E':
        case 'G':
            return mob_resets;
        case 'O':
            return obj_resets;
        case 'P':
            return put_resets;
        case 'D':
            return door_resets;
        case 'R':
            return r_resets;
        default:
            return -1;
    }
}

void link_at_tail(area_records& records, int kind, reset_class* reset) {
    reset_class*& head = records.resets[kind];
    reset_class*& tail = records.reset_tails[kind];
    // The remembered tail is dropped when the list is empty or when something was linked behind
    // it, as the constructor taking a reset to follow does without updating the tail. The new
    // reset is then appended from the head and remembered.
    if (!head || (tail && tail->next)) tail = nullptr;
    if (tail)
        tail->next = reset;
    else
        append_record(head, reset);
    tail = reset;
}

void forget_tail(area_records& records, const reset_class* reset) {
    for (reset_class*& tail : records.reset_tails)
        if (tail == reset) tail = nullptr;
}

}  // namespace

reset_class::reset_class(char reset_type, area_records& records)
    : next(nullptr), owner(&records), type(reset_type), argument1(0), argument2(1), argument3(0) {
    int kind = list_of_type(type);
    if (kind >= 0) link_at_tail(records, kind, this);
}

reset_class::reset_class(char reset_type, reset_class* after)
    : next(after->next),
      owner(after->owner),
      type(reset_type),
      argument1(0),
      argument2(1),
      argument3(0) {
    after->next = this;
}

reset_class::~reset_class() {
    // Done before the reset is gone, since link_at_tail would otherwise follow a pointer to a
    // destroyed reset.
    forget_tail(*owner, this);
    int kind = list_of_type(type);
    unlink_record(owner->resets[kind >= 0 ? kind : mob_resets], this);
}

reset_class* find_door_reset(int16_t room_vnum, int16_t direction) {
    for (reset_class* reset = door_reset_list; reset; reset = reset->next)
        if (reset->argument1 == room_vnum && reset->argument2 == direction) return reset;
    return nullptr;
}

bool names_nothing(const reset_class& reset) { return reset.argument1 <= 0; }

void clear_reset_lists() {
    for (reset_class*& list : current_records.resets) destroy_list(list);
}

void reset_class::read_reset(read_context* f) {
    read_integer(f);  // always 0 as written; whatever stands there is dropped
    argument1 = read_integer(f);
    argument2 = read_integer(f);
    switch (type) {
        case 'D':
        case 'E':
        case 'M':
        case 'O':
        case 'P':
            argument3 = read_integer(f);
            break;
        case 'G':
        case 'R':
            // G and R lines carry no third number, so none is read; reading one would take from
            // what follows.
            argument3 = -1;
            break;
        default:
            parse_error(*f, "Unknown Reset Type", std::string(1, type));
    }
    skip_rest_of_line(f);
}

void read_resets_block(read_context* f, area_records& records) {
    for (int type = read_char(f); type != 'S'; type = read_char(f)) {
        if (type == '*') {
            // A line starting with '*' is a comment and makes no reset.
            skip_rest_of_line(f);
            continue;
        }
        // Held here until read: a reset of an unknown type is in no list to be freed from.
        std::unique_ptr<reset_class> reset(new reset_class(static_cast<char>(type), records));
        reset->line = f->current_line();
        reset->read_reset(f);
        // From here on its list keeps the reset. If read_reset throws, the pointer still owns it
        // and destroys it, which also unlinks it.
        reset.release();
    }
}

#include "model/reset_class.h"

#include <memory>

#include "format/read_primitives.h"
#include "format/record_list.h"

reset_class* mob_reset_list = nullptr;
reset_class* obj_reset_list = nullptr;
reset_class* put_reset_list = nullptr;
reset_class* door_reset_list = nullptr;
reset_class* r_reset_list = nullptr;

namespace {

// Each list remembers its last reset so that reading a long #RESETS block does not walk
// the whole list for every line. The remembered tail is only a hint: it is dropped when
// that reset is destroyed and checked against the list before use.
struct reset_list_end {
    reset_class** head;
    reset_class* tail;
};

reset_list_end list_ends[] = {{&mob_reset_list, nullptr},
                              {&obj_reset_list, nullptr},
                              {&put_reset_list, nullptr},
                              {&door_reset_list, nullptr},
                              {&r_reset_list, nullptr}};

// The list a reset of the type is kept in; null for a type no list takes.
reset_list_end* list_of_type(char type) {
    switch (type) {
        case 'M':
        case 'E':
        case 'G':
            return &list_ends[0];
        case 'O':
            return &list_ends[1];
        case 'P':
            return &list_ends[2];
        case 'D':
            return &list_ends[3];
        case 'R':
            return &list_ends[4];
        default:
            return nullptr;
    }
}

void link_at_tail(reset_list_end& list, reset_class* reset) {
    if (!*list.head || (list.tail && list.tail->next)) list.tail = nullptr;
    if (list.tail)
        list.tail->next = reset;
    else
        append_record(*list.head, reset);
    list.tail = reset;
}

void forget_tail(const reset_class* reset) {
    for (reset_list_end& list : list_ends)
        if (list.tail == reset) list.tail = nullptr;
}

}  // namespace

reset_class::reset_class(char reset_type)
    : next(nullptr), type(reset_type), argument1(0), argument2(1), argument3(0) {
    if (reset_list_end* list = list_of_type(type)) link_at_tail(*list, this);
}

reset_class::reset_class(char reset_type, reset_class* after)
    : next(after->next), type(reset_type), argument1(0), argument2(1), argument3(0) {
    after->next = this;
}

reset_class::~reset_class() {
    forget_tail(this);
    reset_list_end* list = list_of_type(type);
    unlink_record(list ? *list->head : mob_reset_list, this);
}

reset_class* find_door_reset(int16_t room_vnum, int16_t direction) {
    for (reset_class* reset = door_reset_list; reset; reset = reset->next)
        if (reset->argument1 == room_vnum && reset->argument2 == direction) return reset;
    return nullptr;
}

bool names_nothing(const reset_class& reset) { return reset.argument1 <= 0; }

void clear_reset_lists() {
    destroy_list(mob_reset_list);
    destroy_list(obj_reset_list);
    destroy_list(put_reset_list);
    destroy_list(door_reset_list);
    destroy_list(r_reset_list);
}

void reset_class::read_reset(text_file* f) {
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
            argument3 = -1;
            break;
        default:
            parse_error("Unknown Reset Type");
    }
    skip_rest_of_line(f);
}

void read_resets_block(text_file* f) {
    for (int type = read_char(f); type != 'S'; type = read_char(f)) {
        if (type == '*') {
            skip_rest_of_line(f);
            continue;
        }
        // Held here until read: a reset of an unknown type is in no list to be freed from.
        std::unique_ptr<reset_class> reset(new reset_class(static_cast<char>(type)));
        reset->line = current_line();
        reset->read_reset(f);
        reset.release();
    }
}

// Reading the #MOBILES block.
#include "format/read_primitives.h"
#include "format/vnum_entries.h"
#include "model/mob_class.h"

void mob_class::read_mobile(read_context* f) {
    read_string_into(names, f);
    read_string_into(short_description, f);
    read_string_into(long_description, f);
    read_string_into(look_description, f);
    action_flags = read_flags(f);
    affect_flags = read_flags(f);
    alignment = read_integer(f);
    if (read_char(f) != 'S') parse_error(*f, "'S' Expected in Mob");
    level = read_integer(f);
    // Hit roll and armour, the two dice, gold and experience, position and default
    // position: the game's own values, written back as constants.
    read_integer(f);
    read_integer(f);
    read_word(nullptr, f);
    read_word(nullptr, f);
    for (int dropped = 0; dropped < 4; ++dropped) read_integer(f);
    sex = read_integer(f);

    // The optional letters, up to the "#" of the next entry. Anything else is passed
    // over one character at a time.
    for (;;) {
        int c = read_char(f);
        switch (c) {
            case '#':
                f->unget(c);
                return;
            case 'A':
                animal = 1;
                break;
            case 'N':
                no_wear = 1;
                break;
            case 'L':
                languages_known = read_flags(f);
                preferred_language = read_flags(f);
                break;
            case 'O':
                read_string_into(spell_name, f);
                break;
            default:
                // The block reader then reports the "#" it cannot find.
                if (c == end_of_file_char && f->at_end()) return;
                break;
        }
    }
}

void read_mobiles_block(read_context* f, area_records& records) {
    read_vnum_entries(f, "'#' Expected(Looking for Mob Vnum", [f, &records](int16_t vnum) {
        mob_class* mob = new mob_class(vnum, records);
        mob->line = f->current_line();
        mob->read_mobile(f);
    });
}

// A mobile (creature prototype) of the area, kept in mob_list, and its entry of the
// #MOBILES block. Its shop and special function stand in blocks of their own
// (shop_class.h) but live in this record.
#pragma once

#include <cstdint>

#include "base/util_class.h"
#include "format/read_context.h"
#include "format/record_list.h"
#include "model/area_records.h"
#include "model/shop_class.h"

class area_output;

// languages_known of a new mobile, and the bit whose presence with no preferred
// language leaves out the L line.
constexpr uint32_t default_languages_known = 0x8000;
// preferred_language's "none".
constexpr uint32_t no_preferred_language = 65535;

class mob_class : public util_class {
public:
    // A mobile of the vnum, linked at the head of the records' mobile list.
    explicit mob_class(int16_t vnum, area_records& records = current_records);
    // A new mobile of the area: the first vnum from area_number x 100 that no mobile has.
    explicit mob_class(for_area area);
    ~mob_class();
    mob_class(const mob_class&) = delete;
    mob_class& operator=(const mob_class&) = delete;

    // Everything but next, vnum and shop; strings are duplicated.
    void copy_from(const mob_class& source);

    // The body of one entry, after "#vnum" up to (not including) the next "#".
    void read_mobile(read_context* f);
    void write_mobile(area_output& out) const;
    // The mobile's #SHOPS line; only for a mobile with a shop.
    void write_shop(area_output& out) const;
    // The mobile's #SPECIALS line; only for a mobile with a special function.
    void write_special(area_output& out) const;
    // Whether the special function is "spec_one_spell", the one whose spell the entry holds.
    bool casts_one_spell() const;

    mob_class* next;
    // The lists it is in.
    area_records* owner;
    int16_t vnum;
    // The line of the file its entry starts on; 0 for a mobile made in the editor.
    int line = 0;
    char* names = nullptr;
    char* short_description = nullptr;
    char* long_description = nullptr;
    char* look_description = nullptr;
    uint32_t affect_flags = 0;
    uint32_t action_flags = 0;
    int16_t level = 1;
    int16_t alignment = 0;
    int16_t sex = 1;
    char* special_function = nullptr;
    // The line of its #SPECIALS entry; 0 when set in the editor.
    int special_line = 0;
    char* spell_name = nullptr;
    shop_record* shop = nullptr;
    int16_t animal = 0;
    int16_t no_wear = 0;
    uint32_t languages_known = default_languages_known;
    uint32_t preferred_language = no_preferred_language;
};

extern mob_class*& mob_list;

// The first mobile with the vnum in list order, or null.
mob_class* find_mobile(int16_t vnum);
// The #MOBILES block, after its name, up to "#0".
void read_mobiles_block(read_context* f, area_records& records);
void clear_mob_list();

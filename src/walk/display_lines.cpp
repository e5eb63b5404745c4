/*
 * Writes mobiles and objects as single lines, with prefixes first and a description after them.
 * Flag prefixes come from tables that print_prefixes walks in table order, whatever the order of
 * the bits; the red and blue auras of a mobile come from its alignment instead. text_or replaces
 * null descriptions, so the results of mobile_name and object_name can go straight to
 * print_capitalised, which needs a non-null text.
 */
#include "walk/display_lines.h"

#include <cctype>
#include <cstdint>

#include "model/mob_class.h"
#include "model/obj_class.h"
#include "platform/console.h"

namespace {

struct flag_prefix {
    uint32_t bit;
    const char* text;
};

// In the order the game writes them.
const flag_prefix mobile_affect_prefixes[] = {
    {0x2, "(Invis) "},
    {0x10000, "(Hide) "},
    {0x100000, "(Translucent) "},
    {0x100, "(Pink Aura) "},
};
// Kept out of the table because its prefix is written after the two alignment auras.
constexpr uint32_t mobile_white_aura = 0x80;

const flag_prefix object_prefixes[] = {
    {0x20, "(Invis) "},   {0x8000, "(Blue Aura) "}, {0x10, "(Red Aura) "},
    {0x40, "(Magical) "}, {0x1, "(Glowing) "},      {0x2, "(Humming) "},
};

template <size_t n>
void print_prefixes(uint32_t flags, const flag_prefix (&prefixes)[n]) {
    for (const flag_prefix& prefix : prefixes)
        if (flags & prefix.bit) stdout_write(prefix.text);
}

}  // namespace

// Null alone is replaced; an empty text is returned as it is.
const char* text_or(const char* text, const char* missing) { return text ? text : missing; }

void show_mobile_line(const mob_class* mob) {
    print_prefixes(mob->affect_flags, mobile_affect_prefixes);
    // Alignments from -349 to 349 show neither aura; -350 is the first to show red and 350 the
    // first to show blue.
    if (mob->alignment < -349) stdout_write("(Red Aura) ");
    if (mob->alignment > 349) stdout_write("(Blue Aura) ");
    if (mob->affect_flags & mobile_white_aura) stdout_write("(White Aura) ");
    stdout_printf("%s\n", text_or(mob->long_description, "*No Long Description*"));
}

void show_object_line(const obj_class* obj, object_line_form form) {
    print_prefixes(obj->object_flags, object_prefixes);
    const char* text = form == object_line_form::long_form
                           ? text_or(obj->long_description, "*No Long Description*")
                           : text_or(obj->short_description, "*No Short Description");
    stdout_printf("%s\n", text);
}

const char* mobile_name(const mob_class* mob) {
    return text_or(mob->short_description, "*No Short Description*");
}

const char* object_name(const obj_class* obj) {
    return text_or(obj->short_description, "*No Short Description*");
}

void print_capitalised(const char* text) {
    // For an empty text, text + 1 below would point past the terminator.
    if (*text == '\0') return;
    stdout_put_char(std::toupper((unsigned char)*text));
    stdout_write(text + 1);
}

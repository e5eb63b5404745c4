// Writing a mobile's entry of the #MOBILES block.
#include <cstring>

#include "mobs/mob_class.h"
#include "ui/owned_string.h"

void mob_class::write_mobile(FILE* out) const {
    std::fprintf(
        out, "#%i\n%s~\n%s~\n%s\n~\n%s\n~\n%lu %lu %i S\n%i 0 0 0d0+0 0d0+0\n0 0\n8 8 %i\n", vnum,
        text_or_empty(names), text_or_empty(short_description), text_or_empty(long_description),
        text_or_empty(look_description), static_cast<unsigned long>(action_flags),
        static_cast<unsigned long>(affect_flags), alignment, level, sex);
    if (animal == 1) std::fputs("A\n", out);
    if (no_wear == 1) std::fputs("N\n", out);
    // Only the defaults are left out: a mobile knowing other languages beside the
    // default one must keep them through a save.
    if (languages_known != default_languages_known || preferred_language != no_preferred_language)
        std::fprintf(out, "L\n%lu %lu\n", static_cast<unsigned long>(languages_known),
                     static_cast<unsigned long>(preferred_language));
    if (special_function && std::strcmp(special_function, "spec_one_spell") == 0)
        std::fprintf(out, "O\n%s~\n", text_or_empty(spell_name));
}

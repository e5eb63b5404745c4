// Writing a mobile's entry of the #MOBILES block.
#include "format/write_primitives.h"
#include "model/mob_class.h"

void mob_class::write_mobile(area_output& out) const {
    out.character('#').number(vnum).character('\n');
    write_line_string(out, names);
    write_line_string(out, short_description);
    write_text_string(out, long_description);
    write_text_string(out, look_description);
    out.number(action_flags).character(' ').number(affect_flags).character(' ').number(alignment);
    out.text(" S\n").number(level).text(" 0 0 0d0+0 0d0+0\n0 0\n8 8 ").number(sex).character('\n');
    if (animal == 1) out.text("A\n");
    if (no_wear == 1) out.text("N\n");
    // Only the defaults are left out: a mobile knowing other languages beside the
    // default one must keep them through a save.
    if (languages_known != default_languages_known || preferred_language != no_preferred_language)
        out.text("L\n")
            .number(languages_known)
            .character(' ')
            .number(preferred_language)
            .character('\n');
    if (casts_one_spell()) {
        out.text("O\n");
        write_line_string(out, spell_name);
    }
}

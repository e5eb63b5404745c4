#include "walk/walk_poke_kill.h"

#include <cstdarg>

#include "model/mob_class.h"
#include "platform/console.h"
#include "walk/argument_words.h"
#include "walk/display_lines.h"
#include "walk/list_names.h"
#include "walk/room_contents.h"

namespace {

// The mobile of the room named by the argument's first word, or null after the
// refusal has been written.
const mob_class* mobile_named_by_argument(const room_class* room, const char* no_word_message) {
    std::optional<numbered_word> word = take_argument_word();
    if (!word) {
        stdout_write(no_word_message);
        return nullptr;
    }
    const mob_class* mob = find_mobile_in_room(*word, room);
    if (!mob) stdout_write("They aren't here.\n");
    return mob;
}

// Starts a line of the mobile's monologue: its name, capitalised, and the words.
__attribute__((format(printf, 2, 3))) void mobile_says(const mob_class* mob, const char* format,
                                                       ...) {
    print_capitalised(mobile_name(mob));
    va_list args;
    va_start(args, format);
    stdout_vprintf(format, args);
    va_end(args);
}

const char* pronoun(int16_t sex) {
    if (sex == 0) return "it";
    if (sex == 1) return "him";
    return "her";
}

// A new mobile, never given languages, knows only the default bit and prefers none.
bool has_languages(const mob_class* mob) {
    return (mob->languages_known & default_languages_known) == 0 ||
           mob->preferred_language != no_preferred_language;
}

}  // namespace

void walk_kill(area_class&, room_class* current) {
    const mob_class* mob = mobile_named_by_argument(current, "Kill whom?\n");
    if (!mob) return;
    const char* name = mobile_name(mob);
    stdout_printf("You *** ANNIHILATE *** %s!\n", name);
    print_capitalised(name);
    stdout_printf(
        " is DEAD!!\nYou receive 0 experience points.\nYou hear %s's death cry.\n\n"
        "Lord Tavin resurrects %s.\n",
        name, name);
}

void walk_poke(area_class&, room_class* current) {
    const mob_class* mob = mobile_named_by_argument(current, "Poke whom?\n");
    if (!mob) return;
    stdout_printf("You poke %s in the ribs.\n\n", pronoun(mob->sex));
    mobile_says(mob, " says 'Hello, let me tell you about myself'.\n\n");
    mobile_says(mob, " says 'I'm level %i, and my alignment is %i'.\n", mob->level, mob->alignment);
    mobile_says(mob, " says 'My action flags ");
    print_flag_names(mob->action_flags, "ACTIONS.LST", flag_names_form::sentence);
    mobile_says(mob, " says 'My affect flags ");
    print_flag_names(mob->affect_flags, "AFFECTS.LST", flag_names_form::sentence);
    mobile_says(mob, " says 'I'm %san animal, and I can%s wear equipment'.\n",
                mob->animal == 1 ? "" : "not ", mob->no_wear == 1 ? "'t" : "");
    if (has_languages(mob)) {
        mobile_says(mob, " says (in ");
        print_value_name((int16_t)mob->preferred_language, "plang.lst", value_name_form::plain);
        stdout_write(") 'My known languages ");
        print_flag_names(mob->languages_known, "klang.lst", flag_names_form::sentence);
    }
    if (mob->special_function) {
        mobile_says(mob, " says 'I have the special function %s'.\n", mob->special_function);
    }
    if (mob->shop) mobile_says(mob, " says 'and I'm a shopkeeper'.\n");
}

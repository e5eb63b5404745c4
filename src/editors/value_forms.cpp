/*
 * Edits the four values of an object, whose meaning depends on the item type. edit_values asks
 * form_for for the matching value_form, builds that form's fields over the object and runs it; a
 * type without values gets a message instead. The table value_forms joins item types to a window,
 * a field function and optional steps for opening and leaving. Fields write straight into the
 * object, and some forms also edit marks kept outside the four values. set_automatic_marks is
 * shared with callers elsewhere, so the limits for metal armour and two-handed weapons stand in
 * one place.
 */
#include "editors/value_forms.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "pickers/list_fields.h"
#include "pickers/object_pickers.h"
#include "ui/editor_results.h"
#include "ui/form.h"
#include "ui/form_fields.h"
#include "ui/input_fields.h"
#include "ui/prompts.h"

namespace {

// Both limits are the highest number that sets no mark: armour of 5 and a weapon of weight 9 are
// left alone, 6 and 10 are marked.
constexpr int armor_limit_without_metal = 5;
constexpr int weight_limit_one_hand = 9;

// What coins_form stores for a number too large for a value: a typed number never wraps
// into a smaller one.
constexpr int16_t most_coins = 32000;

// Five digits may exceed 16 bits, so the number is read whole before it is stored.
form_field coins_field(key_set keys, field_place place, int16_t& value) {
    // The edit step runs after this function has returned, so it takes a copy of the pointer to
    // the value.
    int16_t* v = &value;
    return {keys, shown_number(place, value).show,
            [place, v] {
                // A number five digits cannot reach tells that nothing was typed.
                constexpr uint32_t nothing_typed = UINT32_MAX;
                // The input goes into 32 bits first: 40000 is above 32767 and is stored as 32000,
                // while 32500 fits and is stored as typed.
                uint32_t typed = input_long(place.column, place.row, nothing_typed, 5);
                if (typed == nothing_typed) return;
                *v = typed > INT16_MAX ? most_coins : static_cast<int16_t>(typed);
            },
            field_kind::number};
}

// The bounds are those of the 16-bit storage; the tighter limit comes from max_digits, as 9999 and
// -9999 both fit.
form_field signed_value(key_set keys, field_place place, int16_t& value, int max_digits) {
    return signed_field(keys, place, value, max_digits, INT16_MIN, INT16_MAX);
}

using field_list = std::vector<form_field>;

// One value form: the item types it is for, its window, its fields over the object, and
// the rules that act when it opens and when it is left.
struct value_form {
    // An item type belongs in one form only, because form_for takes the first match.
    std::vector<int16_t> item_types;
    form_window window;
    // Called anew at each opening, since the fields it returns are bound to the object given.
    field_list (*fields)(obj_class& obj);
    // Null when the form has nothing to do at that moment, so both steps are tested before they
    // are called.
    void (*on_open)(obj_class& obj) = nullptr;
    void (*on_leaving)(obj_class& obj) = nullptr;
};

// Four of the fields share values[1], one bit each, and the menu order is not the bit order:
// closeable is 1, pickproof 2, closed 4 and locked 8. A container that is closeable and closed
// thus holds 1 + 4 = 5.
field_list container_fields(obj_class& o) {
    return {
        number_field("1", {42, 10, 59}, o.values[0], 3),
        bit_field("2", {37, 11, 59}, o.values[1], 1),
        bit_field("3", {34, 12, 59}, o.values[1], 4),
        bit_field("4", {34, 13, 59}, o.values[1], 8),
        bit_field("5", {37, 14, 59}, o.values[1], 2),
        // The key may be an object of another area, chosen by typing its vnum.
        record_field("6", {31, 15, 59}, o.values[2], pick_object_or_typed, print_object_ref, true),
    };
}

field_list drink_fields(obj_class& o) {
    return {
        number_field("1", {48, 11, 58}, o.values[0], 3),
        number_field("2", {48, 12, 58}, o.values[1], 3),
        list_value_field("3", {43, 13, 58}, o.values[2], "liqtypes.lst", obj_colours),
        yes_no_field("4", {35, 14, 58}, o.values[3]),
    };
}

// The damage starts at values[1]; values[0] has no field here and keeps what it holds. Two-handed
// is a mark of the object, not one of its values.
field_list damage_fields(obj_class& o) {
    return {
        number_field("1", {47, 11, 54}, o.values[1], 2),
        number_field("2", {47, 12, 54}, o.values[2], 2),
        list_value_field("3", {44, 13, 54}, o.values[3], "damtypes.lst", obj_colours),
        yes_no_field("4", {43, 14, 54}, o.two_handed),
    };
}

// Serves several item types, so the type is looked at here to decide which spells are offered.
field_list spells_fields(obj_class& o) {
    // Scrolls may carry the spells that potions and pills may not.
    const bool offer_n_entries = o.item_type == 2;
    return {
        number_field("1", {36, 10, 56}, o.values[0], 2),
        spell_field("2", {36, 11, 56}, o.values[1], offer_n_entries),
        spell_field("3", {36, 12, 56}, o.values[2], offer_n_entries),
        spell_field("4", {36, 13, 56}, o.values[3], offer_n_entries),
    };
}

field_list charges_fields(obj_class& o) {
    return {
        number_field("1", {36, 10, 56}, o.values[0], 2),
        number_field("2", {46, 11, 56}, o.values[1], 2),
        number_field("3", {46, 12, 56}, o.values[2], 2),
        spell_field("4", {36, 13, 56}, o.values[3], true),
    };
}

// Uses the last two values only; the first two stay as they are.
field_list level_spell_fields(obj_class& o) {
    return {
        number_field("1", {36, 11, 56}, o.values[2], 2),
        spell_field("2", {36, 12, 56}, o.values[3], true),
    };
}

// Signed fields, so that a negative value can be entered for types whose meaning is not known
// here.
field_list four_values_fields(obj_class& o) {
    return {
        signed_value("1", {43, 11, 51}, o.values[0], 4),
        signed_value("2", {43, 12, 51}, o.values[1], 4),
        signed_value("3", {43, 13, 51}, o.values[2], 4),
        signed_value("4", {43, 14, 51}, o.values[3], 4),
    };
}

field_list coins_fields(obj_class& o) { return {coins_field("1", {47, 12, 54}, o.values[0])}; }

// The poison answer is in values[3], as for drink containers, and the two values between have no
// field.
field_list hours_poison_fields(obj_class& o) {
    return {
        number_field("1", {49, 12, 53}, o.values[0], 2),
        yes_no_field("2", {40, 13, 53}, o.values[3]),
    };
}

field_list armor_fields(obj_class& o) {
    return {
        number_field("1", {47, 12, 52}, o.values[0], 2),
        yes_no_field("2", {43, 13, 48}, o.metallic),
    };
}

// Signed because -1 stands for an infinite number of hours.
field_list hours_fields(obj_class& o) { return {signed_value("1", {51, 11, 56}, o.values[2], 3)}; }

// Opening the form has already marked armour rated above 5, so this applies when the rating was
// raised or the mark cleared since: opened at 4, raised to 7 and left with Metallic at no, it
// warns.
void warn_of_metal_mark(obj_class& o) {
    if (o.values[0] > armor_limit_without_metal && o.metallic == 0)
        message_box_whole("     AC Value is greater than 5\n     Metallic Flag has been set.");
}

// The first label line stands two rows below the window's top, so a window with top 9 has its
// first field on row 11. Moving a window or adding a label means changing the rows in its field
// function too.
const value_form value_forms[] = {
    {{1},
     {23, 9, 57, 15, obj_colours, "~1~. Enter number of hours:\n\n(Use -1 for Infinite)"},
     hours_fields},
    {{2, 10, 26},
     {24, 8, 57, 15, obj_colours, "~1~. Level:\n~2~. Spell:\n~3~. Spell:\n~4~. Spell:\n"},
     spells_fields},
    {{3, 4, 7, 29, 33},
     {24, 8, 57, 15, obj_colours,
      "~1~. Level:\n~2~. Maximum Charges:\n~3~. Current Charges:\n~4~. Spell:"},
     charges_fields},
    {{5, 6},
     {26, 9, 55, 16, obj_colours,
      "~1~. Minimum Damage:\n~2~. Maximum Damage:\n~3~. Damage Type:\n~4~. Two-Handed?"},
     damage_fields,
     set_automatic_marks},
    {{9, 14},
     {28, 10, 53, 15, obj_colours, "~1~. Armor Rating:\n~2~. Metallic?"},
     armor_fields,
     set_automatic_marks,
     warn_of_metal_mark},
    {{11, 19},
     {27, 10, 54, 15, obj_colours, "~1~. Number of Hours:\n~2~. Poison?"},
     hours_poison_fields},
    {{15},
     {21, 8, 60, 17, obj_colours,
      "~1~. Maximum Weight:\n~2~. Closeable?\n~3~. Closed?\n~4~. Locked?\n~5~. Pickproof?\n"
      "~6~. Key:"},
     container_fields},
    {{17},
     {22, 9, 59, 16, obj_colours,
      "~1~. Maximum Drink Units:\n~2~. Current Drink Units:\n~3~. Type of Liquid:\n"
      "~4~. Poison?"},
     drink_fields},
    {{20}, {25, 10, 55, 14, obj_colours, "~1~. Number of Coins:"}, coins_fields},
    {{25}, {24, 9, 57, 14, obj_colours, "~1~. Level:\n~2~. Spell:"}, level_spell_fields},
};

// Every item type the forms above do not name, and the known types that keep their
// values plain (traps, herbs, instruments, portals and the like).
const value_form four_values_form{
    {},
    {29, 9, 52, 16, obj_colours, "~1~. Value 1:\n~2~. Value 2:\n~3~. Value 3:\n~4~. Value 4:"},
    four_values_fields};

// Item types whose values the game does not use.
constexpr int16_t types_without_values[] = {8, 12, 13, 18, 22, 23, 27, 30};

// Gives three kinds of answer: type 17 finds the drink form in the table, type 12 gives null for
// no values, and type 16, named in neither list, gets the plain form. The pointer refers to a
// constant and stays valid.
const value_form* form_for(int16_t item_type) {
    for (const value_form& vf : value_forms)
        if (std::find(vf.item_types.begin(), vf.item_types.end(), item_type) != vf.item_types.end())
            return &vf;
    if (std::find(std::begin(types_without_values), std::end(types_without_values), item_type) !=
        std::end(types_without_values))
        return nullptr;
    return &four_values_form;
}

}  // namespace

// Only sets marks and never clears one, so a mark chosen by hand on lighter armour or weapons
// survives.
void set_automatic_marks(obj_class& obj) {
    if (obj.is_armor() && obj.values[0] > armor_limit_without_metal) obj.metallic = 1;
    if (obj.is_weapon() && obj.weight > weight_limit_one_hand) obj.two_handed = 1;
}

void edit_values(obj_class& obj) {
    const value_form* vf = form_for(obj.item_type);
    if (!vf) {
        message_box_whole("\nNo Values necessary for this Item Type");
        return;
    }
    form f;
    f.window = vf->window;
    // The fields point into the object, which must stay alive until run_form returns.
    f.fields = vf->fields(obj);
    if (vf->on_open) f.on_open = [vf, &obj] { vf->on_open(obj); };
    auto on_leaving = vf->on_leaving;
    f.leave_keys = {{"\x1b", edit_leave, [on_leaving, &obj] {
                         if (on_leaving) on_leaving(obj);
                         return true;
                     }}};
    // The result is not needed, as Esc is the only leave key.
    run_form(f);
}

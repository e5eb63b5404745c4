#!/usr/bin/env bash
# A builder's whole session in the real terminal: an area made from nothing (two rooms
# joined by a locked door, a shopkeeper and a mobile with a spell, a key, a locked chest
# and a weapon with an apply and an extra description, mobile resets with equipment and
# inventory, an object and a put reset), saved; then loaded again in a new run, walked
# through and saved again: the second save is the first byte for byte.
source "$(dirname "$0")/lib.sh"
e2e_setup
area="$E2E_DIR/FORGE.ARE"
first_save="$E2E_DIR/first-save.txt"  # not *.are, so the file list does not show it

# Key names repeated: "downs 3" sends Down three times.
downs() {
    local keys=() i
    for ((i = 0; i < $1; i++)); do keys+=(Down); done
    send_keys "${keys[@]}"
}

pane_lacks() {
    ! pane_contains "$1"
}

# Esc, then waits until the text of the screen left has gone, so that the next key cannot
# follow the Esc closely enough to be read as Alt with that key.
escape_until_gone() {
    send_keys Escape
    wait_until pane_lacks "$1" || fail "Esc did not leave the screen showing \"$1\""
}

# A text field of a form: the key opens the text editor titled "Editting NAME...", the
# text is typed, Esc keeps it, and the form shows EXPECTED.
edit_text_field() {
    local key=$1 name=$2 text=$3 expected=$4
    send_keys "$key"
    wait_for_text "Editting $name..." || fail "key $key did not open the editor for $name"
    send_text "$text"
    escape_until_gone "Editting $name..."
    wait_for_text "$expected" || fail "the form does not show \"$expected\""
}

# A one-line input (number or text) ended with Enter; the form then shows EXPECTED.
input_field() {
    local key=$1 text=$2 expected=$3
    send_keys "$key"
    send_text "$text"
    send_keys Enter
    wait_for_text "$expected" || fail "the form does not show \"$expected\""
}

start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"

# ---- The area, its number and file name ----
send_keys Enter
wait_for_text "Area Number:" || fail "the creation form did not appear"
input_field 1 30 "Area Number: 30"
input_field 2 forge "Filename: FORGE.ARE"
escape_until_gone "Filename:"
wait_for_text "Create a New Area" || fail "the main menu did not come back"

send_keys Down Down Enter  # Edit Current Area
wait_for_text "Edit Area Header" || fail "the editing menu did not appear"
send_keys Enter
wait_for_text "Area Name:" || fail "the header form did not appear"
input_field 1 "The Forge" "Area Name: The Forge"
input_field 2 Tester "Author: Tester"
escape_until_gone "Area Name:"

# ---- Objects: a key, a locked chest that the key opens, a weapon ----
wait_for_text "Edit Objects" || fail "the editing menu did not come back"
send_keys Down Down Enter
wait_for_text "Press 'C' to Create a Object" || fail "the object list did not appear"
send_keys C
wait_for_text "Vnum: 3000" || fail "the form of the first object did not open"
edit_text_field 1 Names "key iron" "Names: key iron"
edit_text_field 2 "Short Description" "an iron key" "Short Description: an iron key"
edit_text_field 3 "Long Description" "An iron key lies here." "Item Type:"
send_keys 4
downs 13  # from Weapon (the new object's type) to Key
send_keys Enter
wait_for_text "Item Type: Key" || fail "the item type was not set to Key"
input_field 5 1 "Weight: 1 "
input_field c 25 "Cost: 25"
escape_until_gone "Vnum: 3000"
wait_for_text "#3000: an iron key" || fail "the key is not in the object list"

send_keys C
wait_for_text "Vnum: 3001" || fail "the form of the second object did not open"
edit_text_field 1 Names "chest oak" "Names: chest oak"
edit_text_field 2 "Short Description" "an oak chest" "Short Description: an oak chest"
edit_text_field 3 "Long Description" "An oak chest stands against the wall." "Item Type:"
send_keys 4
downs 10  # Weapon to Container
send_keys Enter
wait_for_text "Item Type: Container" || fail "the item type was not set to Container"
input_field 5 40 "Weight: 40 "
send_keys 8
wait_for_text "Maximum Weight:" || fail "the container's value form did not open"
input_field 1 100 "Maximum Weight: 100"
send_keys 2 3 4  # closeable, closed, locked
wait_for_text "Locked? Yes" || fail "the container was not locked"
send_keys 6
downs 1  # (None), the key, the chest: the picker lists in vnum order
send_keys Enter
wait_for_text "Key: #3000: an iron key" || fail "the chest's key was not set"
escape_until_gone "Maximum Weight:"
escape_until_gone "Vnum: 3001"
wait_for_text "#3001: an oak chest" || fail "the chest is not in the object list"

send_keys C
wait_for_text "Vnum: 3002" || fail "the form of the third object did not open"
edit_text_field 1 Names "hammer smith" "Names: hammer smith"
edit_text_field 2 "Short Description" "a smith's hammer" "Short Description: a smith's hammer"
edit_text_field 3 "Long Description" "A heavy hammer rests on the anvil." "Item Type: Weapon"
send_keys 8
wait_for_text "Minimum Damage:" || fail "the weapon's value form did not open"
input_field 1 2 "Minimum Damage: 2"
input_field 2 8 "Maximum Damage: 8"
send_keys 3
downs 7  # Hit to Pound
send_keys Enter
wait_for_text "Damage Type: Pound" || fail "the damage type was not set"
escape_until_gone "Minimum Damage:"
send_keys 7
downs 13  # Take to Wield
send_keys Enter
wait_for_text "√ Wield" || fail "the wield flag was not marked"
escape_until_gone "√ Wield"
send_keys 9
wait_for_text "Press 'C' to Add a New Apply" || fail "the apply list did not appear"
send_keys C
wait_for_text "Delete this Apply" || fail "the apply window did not open"
send_keys 1 Down Enter  # None to Strength
wait_for_text "Apply: Strength" || fail "the apply's location was not set"
input_field 2 2 "By: 2"
escape_until_gone "Delete this Apply"
wait_for_text "Strength by 2" || fail "the apply is not listed"
escape_until_gone "Press 'C' to Add a New Apply"
send_keys 0
wait_for_text "Press 'C' to Add an Extra Description" || fail "the extra descriptions did not appear"
send_keys C
wait_for_text "Edit Keywords:" || fail "the extra description window did not open"
edit_text_field 1 Keywords hammer "Edit Keywords: hammer"
edit_text_field 2 Description "The hammer's head is dented from years of use." "Edit Keywords: hammer"
escape_until_gone "Edit Keywords:"
escape_until_gone "Press 'C' to Add an Extra Description"
wait_for_text "Strength by 2                           hammer" \
    || fail "the weapon's form does not show its apply and extra description"
escape_until_gone "Vnum: 3002"
wait_for_text "#3002: a smith's hammer" || fail "the weapon is not in the object list"
escape_until_gone "Press 'C' to Create a Object"

# ---- Mobiles: a smith who keeps a shop, an apprentice with a spell ----
wait_for_text "Edit Mobiles" || fail "the editing menu did not come back"
send_keys Up Enter
wait_for_text "Press 'C' to Create a Mobile" || fail "the mobile list did not appear"
send_keys C
wait_for_text "Vnum: 3000" || fail "the form of the first mobile did not open"
edit_text_field 1 Names smith "Names: smith"
edit_text_field 2 "Short Description" "the smith" "Short Description: the smith"
edit_text_field 3 "Long Description" "The smith works at the anvil." "Level:"
edit_text_field 0 Look "Broad shoulders and a leather apron." "Level:"
input_field 4 20 "Level: 20"
escape_until_gone "Look Description:"
wait_for_text "#3000: the smith" || fail "the smith is not in the mobile list"

send_keys C
wait_for_text "Vnum: 3001" || fail "the form of the second mobile did not open"
edit_text_field 1 Names "apprentice mage" "Names: apprentice mage"
edit_text_field 2 "Short Description" "the apprentice" "Short Description: the apprentice"
edit_text_field 3 "Long Description" "An apprentice mage studies a scroll." "Level:"
edit_text_field 0 Look "Ink stains cover the apprentice's fingers." "Level:"
send_keys 6
wait_for_text "Sex: Female" || fail "the sex did not change"
send_keys 9
wait_for_text "spec_breath_any" || fail "the special functions did not appear"
send_keys PageDown PageDown Enter  # the last one, spec_one_spell
wait_for_text "Teleport" || fail "the spells did not appear after spec_one_spell"
downs 3  # (None), Armor, Teleport, Bless
send_keys Enter
wait_for_text "Special Function: Bless" || fail "the spell was not taken"
escape_until_gone "Look Description:"
wait_for_text "#3001: the apprentice" || fail "the apprentice is not in the mobile list"
escape_until_gone "Press 'C' to Create a Mobile"

wait_for_text "Edit Shops" || fail "the editing menu did not come back"
downs 6
send_keys Enter
wait_for_text "Press 'C' to Create a Shop" || fail "the shop list did not appear"
send_keys C
wait_for_text "Pick a Shopkeeper" || fail "the shopkeeper picker did not appear"
send_keys Enter
wait_for_text "Shopkeeper: #3000: the smith" || fail "the shop window did not open on the smith"
send_keys 1
downs 5  # (None) to Weapon
send_keys Enter
wait_for_text "1. Buy Type: Weapon" || fail "the first buy type was not set"
send_keys 2
downs 15  # (None) to Container
send_keys Enter
wait_for_text "2. Buy Type: Container" || fail "the second buy type was not set"
input_field 6 6 "Open Hour: 6 "
input_field 7 20 "Close Hour: 20"
escape_until_gone "Shopkeeper:"
wait_for_text "#3000: the smith" || fail "the shop is not listed"
escape_until_gone "Press 'C' to Create a Shop"

# ---- Rooms, joined both ways through a door ----
wait_for_text "Edit Rooms" || fail "the editing menu did not come back"
send_keys Up Up Up Up Enter
wait_for_text "Press 'C' to Create a Room" || fail "the room list did not appear"
send_keys C
wait_for_text "Vnum: 3000" || fail "the form of the first room did not open"
edit_text_field 1 "Room Title" "The Forge Yard" "Room Title: The Forge Yard"
edit_text_field 2 "Room Description" \
    "Soot-blackened cobbles surround a water trough. A stout door leads north." "Sector Type:"
send_keys 5
wait_for_text "Press 'C' to Add an Extra Description" || fail "the room's extra descriptions did not appear"
send_keys C
wait_for_text "Edit Keywords:" || fail "the extra description window did not open"
edit_text_field 1 Keywords trough "Edit Keywords: trough"
edit_text_field 2 Description "The water in the trough is black with soot." "Edit Keywords: trough"
escape_until_gone "Edit Keywords:"
escape_until_gone "Press 'C' to Add an Extra Description"
wait_for_text "Extra Descriptions" || fail "the room form did not come back"
escape_until_gone "Vnum: 3000"
wait_for_text "#3000: The Forge Yard" || fail "the yard is not in the room list"

send_keys C
wait_for_text "Vnum: 3001" || fail "the form of the second room did not open"
edit_text_field 1 "Room Title" "The Smithy" "Room Title: The Smithy"
edit_text_field 2 "Room Description" "An anvil stands before a roaring hearth." "Sector Type:"
send_keys s
wait_for_text "SOUTH" || fail "the exit form did not open for south"
send_keys 1
downs 1  # (None), the yard, the smithy: the picker lists in vnum order
send_keys Enter
wait_for_text "To Room: #3000: The Forge Yard" || fail "the south exit does not lead to the yard"
send_keys 2 Down Enter  # None to Door
wait_for_text "Door Type: Door" || fail "the door type was not set"
input_field 3 "door oak" "Door Keywords: door oak"
send_keys 4 4
wait_for_text "Door Reset: Closed" || fail "the door reset was not set to Closed"
send_keys 5 Down Enter  # (None) to the key
wait_for_text "Key: #3000: an iron key" || fail "the door's key was not set"
edit_text_field 6 "Exit Description" "A stout oak door leads back to the yard." "Door Name(Optional):"
edit_text_field 7 "Door Name" "oak door" "Door Name(Optional): oak door"
escape_until_gone "Door Keywords:"
wait_for_text "S. South -> #3000: The Forge Yard" || fail "the room form does not show the south exit"
escape_until_gone "Vnum: 3001"
wait_for_text "#3001: The Smithy" || fail "the smithy is not in the room list"

send_keys Up Enter  # back to the yard for its way north
wait_for_text "Vnum: 3000" || fail "the yard's form did not open"
send_keys n
wait_for_text "NORTH" || fail "the exit form did not open for north"
send_keys 1
downs 2  # (None), the yard, the smithy
send_keys Enter
wait_for_text "To Room: #3001: The Smithy" || fail "the north exit does not lead to the smithy"
send_keys 2 Down Enter
wait_for_text "Door Type: Door" || fail "the door type was not set"
input_field 3 "door oak" "Door Keywords: door oak"
send_keys 4 4 4
wait_for_text "Door Reset: Locked" || fail "the door reset was not set to Locked"
send_keys 5 Down Enter
wait_for_text "Key: #3000: an iron key" || fail "the door's key was not set"
edit_text_field 6 "Exit Description" "A stout oak door is set in the smithy wall." "Door Name(Optional):"
escape_until_gone "Door Keywords:"
wait_for_text "N. North -> #3001: The Smithy" || fail "the room form does not show the north exit"
escape_until_gone "Vnum: 3000"
escape_until_gone "Press 'C' to Create a Room"

# ---- Resets: the smith with his hammer and key, the apprentice, the chest and its key ----
wait_for_text "Edit Mob Resets" || fail "the editing menu did not come back"
send_keys Down Enter
wait_for_text "Press 'C' to Create a Mob Reset" || fail "the mobile reset list did not appear"
send_keys C
wait_for_text "5. Inventory" || fail "the mobile reset form did not open"
send_keys 1 Enter  # the smith, the first mobile
wait_for_text "Mobile: #3000: the smith" || fail "the reset's mobile was not set"
send_keys 2 Down Enter  # the smithy, the second room
wait_for_text "To Room: #3001: The Smithy" || fail "the reset's room was not set"
send_keys 4
wait_for_text "Press 'C' to Add an Equipment Reset" || fail "the equipment list did not appear"
send_keys C
wait_for_text "Delete this Equipment Reset" || fail "the equipment window did not open"
send_keys 1 Down Down Enter  # the hammer, the third object
wait_for_text "Object: #3002: a smith's hammer" || fail "the equipment's object was not set"
send_keys 2
downs 16  # Light to Wielded
send_keys Enter
wait_for_text "Wear Location: Wielded" || fail "the wear location was not set"
escape_until_gone "Delete this Equipment Reset"
wait_for_text "#3002: a smith's hammer" || fail "the equipment is not listed"
escape_until_gone "Press 'C' to Add an Equipment Reset"
send_keys 5
wait_for_text "Press 'C' to Add a Give Reset" || fail "the inventory list did not appear"
send_keys C
wait_for_text "Delete this Give Reset" || fail "the give window did not open"
send_keys 1 Enter  # the key
wait_for_text "Object: #3000: an iron key" || fail "the inventory's object was not set"
escape_until_gone "Delete this Give Reset"
escape_until_gone "Press 'C' to Add a Give Reset"
wait_for_text "#3002: a smith's hammer                 #3000: an iron key" \
    || fail "the mobile reset form does not show the equipment and the inventory"
escape_until_gone "5. Inventory"
wait_for_text "#3000: the smith -> #3001: The Smithy" || fail "the smith's reset is not listed"

send_keys C
wait_for_text "5. Inventory" || fail "the second mobile reset form did not open"
send_keys 1 Down Enter
wait_for_text "Mobile: #3001: the apprentice" || fail "the reset's mobile was not set"
send_keys 2 Enter
wait_for_text "To Room: #3000: The Forge Yard" || fail "the reset's room was not set"
escape_until_gone "5. Inventory"
wait_for_text "#3001: the apprentice -> #3000: The Forge Yard" || fail "the apprentice's reset is not listed"
escape_until_gone "Press 'C' to Create a Mob Reset"

wait_for_text "Edit Object Resets" || fail "the editing menu did not come back"
send_keys Down Enter
wait_for_text "Press 'C' to Create an Object Reset" || fail "the object reset list did not appear"
send_keys C
wait_for_text "3. Count:" || fail "the object reset form did not open"
send_keys 1 Down Enter
wait_for_text "Object: #3001: an oak chest" || fail "the reset's object was not set"
send_keys 2 Down Enter
wait_for_text "To Room: #3001: The Smithy" || fail "the reset's room was not set"
input_field 3 2 "Count: 2"
escape_until_gone "3. Count:"
wait_for_text "#3001: an oak chest -> #3001: The Smithy" || fail "the object reset is not listed"
escape_until_gone "Press 'C' to Create an Object Reset"

wait_for_text "Edit Put Resets" || fail "the editing menu did not come back"
send_keys Down Enter
wait_for_text "Press 'C' to Create a Put Reset" || fail "the put reset list did not appear"
send_keys C
wait_for_text "To Object:" || fail "the put reset form did not open"
send_keys 1 Enter
wait_for_text "Object: #3000: an iron key" || fail "the reset's object was not set"
send_keys 2 Down Enter
wait_for_text "To Object: #3001: an oak chest" || fail "the reset's container was not set"
escape_until_gone "To Object:"
wait_for_text "#3000: an iron key -> #3001: an oak chest" || fail "the put reset is not listed"
escape_until_gone "Press 'C' to Create a Put Reset"

# ---- Save and leave ----
wait_for_text "Edit Area Header" || fail "the editing menu did not come back"
escape_until_gone "Edit Area Header"
wait_for_text "Create a New Area" || fail "the main menu did not come back"
send_keys Down Enter        # Save Area, the line after Edit Current Area
send_keys Down Down Down Enter  # Exit: just saved, so no question
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
[ -s "$area" ] || fail "the area was not saved"
cp "$area" "$first_save"

# The lines that show the session did its work: doors, exits, values, the shop, the spell.
expect_block() {
    local from=$1 to=$2 expected=$3 got
    # From the first line that is FROM to the next line that is TO.
    got=$(awk -v from="$from" -v to="$to" \
        'inside { print; if ($0 == to) exit } !inside && $0 == from { inside = 1; print }' \
        "$first_save")
    [ "$got" = "$expected" ] || fail "the saved block from \"$from\" is
$got
instead of
$expected"
}
expect_block "#RESETS" "S" "#RESETS
D 0 3001 2 1  * The Smithy
D 0 3000 0 2  * The Forge Yard
O 0 3001 2 3001  * an oak chest -> The Smithy
P 0 3000 1 3001  * an iron key -> an oak chest
M 0 3000 1 3001  * the smith -> The Smithy
G 0 3000 1  * an iron key
E 0 3002 1 16  * a smith's hammer
M 0 3001 1 3000  * the apprentice -> The Forge Yard
S"
expect_block "#SHOPS" "0" "#SHOPS
3000  5 15 0 0 0  100 100  6 20  0 * the smith
0"
expect_block "#SPECIALS" "S" "#SPECIALS
M 3001 spec_one_spell  * the apprentice
S"
expect_block "D0" "1 3000 3001" "D0
A stout oak door is set in the smithy wall.
~
door oak~
1 3000 3001"
expect_block "D2" "oak door~" "D2
A stout oak door leads back to the yard.
~
door oak~
1 3000 3000
O
oak door~"
expect_block "O" "Bless~" "O
Bless~"  # the apprentice's spell, in the mobiles before any door name
for line in '#AREA { 1 50} Tester   The Forge~  F 0' '100 13 3000 0' '0 2 8 7' 'trough~' 'hammer~'; do
    grep -qxF -- "$line" "$first_save" || fail "the saved area lacks the line \"$line\""
done
[ "$(grep -xF -A1 'A' "$first_save")" = "A
1 2" ] || fail "the saved area lacks the weapon's apply"

# ---- A new run in the same folder: load, walk, save again ----
clear_pane
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
load_first_listed_area FORGE.ARE  # it comes before KEEP.ARE
send_keys Down Down Down Enter  # Walk-Through Mode
wait_for_text " [3000] The Forge Yard <city>" || fail "the walk did not start in the yard"
wait_for_text "An apprentice mage studies a scroll." || fail "the apprentice is not in the yard"
wait_for_text "<1000hp 1000ma 1000mv >" || fail "no prompt"

walk() {
    local command=$1 expected
    shift
    send_text "$command"
    send_keys Enter
    for expected in "$@"; do
        wait_for_text "$expected" || fail "\"$command\" did not show \"$expected\""
    done
}
walk "look trough" "The water in the trough is black with soot."
walk "look n" "A stout oak door is set in the smithy wall."
walk "north" "* You just passed through a door of type Door." "* It had been reset to Locked." \
    " [3001] The Smithy <city>" "An oak chest stands against the wall." \
    "The smith works at the anvil."
walk "look smith" "Broad shoulders and a leather apron." "The smith is using:" \
    "<Worn - Wielded>        a smith's hammer" "You peek at the inventory:"
inventory_is_key() {
    [ "$(pane_text | grep -A1 -F 'You peek at the inventory:' | tail -1 | sed 's/^ *//')" = "an iron key" ]
}
wait_until inventory_is_key || fail "the smith's inventory does not show the key"
walk "look in chest" "An oak chest contains: (Closeable, Not Pickproof, Closed, Locked)"
walk "south" "* It had been reset to Closed."
walk "look apprentice" "Ink stains cover the apprentice's fingers." "The apprentice is in perfect health."

# An editor opened from the walk and left: the room comes back from the second row.
send_text "medit apprentice"
send_keys Enter
wait_for_text "Look Description:" || fail "medit did not open the mobile editor"
wait_for_text "Special Function: Bless" || fail "medit opened the wrong mobile"
escape_until_gone "Look Description:"
wait_for_text "<1000hp 1000ma 1000mv >" || fail "no prompt after the editor"
expect_text_at 1 2 " [3000] The Forge Yard <city>"
expect_colour_at 2 2 7  # light grey, whatever colour the editor left

walk "quit" "Walk-Through Mode"
send_keys Up Enter              # Save Area, the line before Walk-Through Mode
send_keys Down Down Down Enter  # Exit: just saved, so no question
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the second run ended with $status"
cmp -s "$E2E_DIR/FORGE.QBK" "$first_save" || fail "the backup of the load differs from the first save"
cmp -s "$area" "$first_save" || fail "the second save differs from the first:
$(diff "$first_save" "$area")"
assert_terminal_restored

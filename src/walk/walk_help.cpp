/*
 * Answers "help" from two tables: the command words of walk_commands for the bare list, and the
 * entries here for the texts. An empty argument in text_buffer prints the list; otherwise the
 * entry with that topic is printed, or a refusal. The room and area play no part, and the argument
 * is left as it was. A new command joins the list through walk_commands, but needs an entry here
 * to have a text.
 */
#include "walk/walk_help.h"

#include <strings.h>

#include "platform/console.h"
#include "walk/text_buffer.h"
#include "walk/walk_commands.h"

namespace {

// The topics differ from one another and are compared whole, so the order of the entries has no
// effect.
struct help_entry {
    // Spelled like the word in walk_commands; nothing ties the two together, so a renamed command
    // needs its topic changed here as well.
    const char* topic;
    // Written as it stands, so it carries its own line breaks, the last one included.
    const char* text;
};

// Only the commands whose use is not obvious have a text.
const help_entry help_entries[] = {
    {"goto",
     "GOTO <room vnum>, GOTO <mob name>\nTakes you to either the room with the specified vnum or "
     "the room with the\nspecified mob in it.\n"},
    {"kill", "KILL <mob name>\nShows a short battle with a mob, for testing short descriptions.\n"},
    {"look", "LOOK, LOOK IN <object name>, LOOK <anything>\nJust looks at stuff.\n"},
    {"medit",
     "MEDIT <mob name>\nTakes you to the mob edit screen for specified mob in your room.\n"},
    {"mload", "MLOAD\nCreates a mob reset and takes you to mob reset edit screen.\n"},
    {"mpurge", "MPURGE <mob name>, MPURGE ALL\nDeletes a mob reset, not the mob though.\n"},
    {"oedit",
     "OEDIT <object name>\nTakes you to object edit screen for a specified object in your room.\n"},
    {"oload", "OLOAD\nCreates an object reset and takes you to object reset edit screen.\n"},
    {"opurge",
     "OPURGE <object name>, OPURGE ALL\nDeletes an object reset, not the object or the put resets "
     "into the object.\n"},
    {"poke", "POKE <mob name>\nMakes the mob tell you some stuff about itself.\n"},
    {"redit",
     "REDIT, REDIT <direction>\nWithout an argument, it takes you to the room edit screen for the "
     "room you're\nin.  With a direction it takes you to the exit edit screen for the "
     "specified\ndirection.\n"},
    {"undo", "UNDO\nTakes back the last change to the area; typed whole.\n"},
    {"redo", "REDO\nBrings back the change that undo took back; typed whole.\n"},
    {"rcreate",
     "RCREATE <direction>\nCreates a new room in the specified direction and creates exits to and "
     "from it.\n"},
    {"where",
     "WHERE <vnum>, WHERE <text>\nLists every record with the vnum and everything that refers "
     "to it, or every\nrecord whose keywords, descriptions or title hold the text.\n"},
    {"map",
     "MAP, MAP <depth>\nDraws the rooms around you as a map, following exits up to <depth> rooms "
     "away\n(1 to 6); without a depth, as far as the screen holds.\n"},
    {"open",
     "OPEN <direction or door keyword>\nOpens a door as a player would. A door starts as its door "
     "reset leaves it;\nonce you have opened, closed, locked or unlocked it, it stops you while "
     "closed.\n"},
    {"close", "CLOSE <direction or door keyword>\nCloses a door as a player would.\n"},
    {"lock",
     "LOCK <direction or door keyword>\nLocks a closed door with its key, when the key is an "
     "object of this area.\n"},
    {"unlock",
     "UNLOCK <direction or door keyword>\nUnlocks a locked door with its key, when the key is an "
     "object of this area.\n"},
    {"dig",
     "DIG <direction> <room vnum>\nCreates exits between your room and the room with that vnum, "
     "in the specified\ndirection to it and in the opposite direction back.\n"},
};

}  // namespace

void walk_help(area_class&, room_class*) {
    if (text_buffer[0] == '\0') {
        stdout_write("Help is available for non-obvious commands, the commands are:\n");
        // Commands without a text, such as "north" and "quit", are listed too.
        for (const char* command : walk_commands) stdout_printf(" %s\n", command);
        return;
    }
    // The whole argument names the topic: no abbreviations, no trimming.
    for (const help_entry& entry : help_entries) {
        // Case is ignored, so "GOTO" finds its text, but "got" does not, although the command line
        // itself would accept that as goto.
        if (strcasecmp(text_buffer, entry.topic) == 0) {
            stdout_write(entry.text);
            return;
        }
    }
    // Reached by a real command that has no entry as well as by a word that is no command.
    stdout_write("No help on that.\n");
}

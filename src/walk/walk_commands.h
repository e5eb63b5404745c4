// The command words of the walk-through and how a typed line is split into a command
// word and its argument.
#pragma once

// In the order in which a typed prefix is tried: the first command it begins wins,
// so one letter is enough for each of the first twenty commands. Later ones go after
// "west", so that the abbreviations of those keep their meaning; undo and redo are typed
// whole, so that no slip of the fingers takes a step back.
enum walk_command {
    command_down,
    command_east,
    command_goto,
    command_help,
    command_kill,
    command_look,
    command_medit,
    command_mload,
    command_mpurge,
    command_north,
    command_oedit,
    command_oload,
    command_opurge,
    command_poke,
    command_quit,
    command_rcreate,
    command_redit,
    command_south,
    command_up,
    command_west,
    command_where,
    command_map,
    command_open,
    command_close,
    command_lock,
    command_unlock,
    command_dig,
    command_undo,
    command_redo,
    walk_command_count,
    no_command = -1,       // an empty or blank line
    unknown_command = -2,  // a word that begins no command
};

extern const char* const walk_commands[walk_command_count];

// Splits the line in text_buffer: returns the command its first word names and leaves
// the argument at the start of text_buffer. The word counts up to 7 characters; the
// blanks right after it are skipped. A longer word is cut, and the rest of the line,
// argument included, is dropped.
walk_command parse_command_line();

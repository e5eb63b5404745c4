/*
 * Draws an empty window, prints a fixed table of texts over it and waits for one key.
 */
#include "menus/credits.h"

#include "platform/console.h"
#include "ui/prompts.h"
#include "ui/textwin.h"

namespace {

struct credit_line {
    int row;
    int first_column;
    int last_column;
    int attribute;
    const char* text;
};

// Rows and columns are those of the screen, not of the window, so a new line must stay inside the
// frame that show_credits draws from column 7, row 2 to column 73, row 24.
const credit_line credit_lines[] = {
    {4, 33, 60, 11, "ORLEN'S ZONEWRIGHT"},
    {5, 32, 60, 3, "For KVL 3.x Areas"},
    {6, 35, 60, 3, "Version 2.0"},
    {8, 27, 65, 15, "By: Orlen, Son of Lord Tavin"},
    {10, 23, 62, 7, "Logo and help file by the web page team"},
    {11, 18, 65, 7, "Logo colours inspired by the realm's artists"},
    {12, 9, 72, 7, "Building tutorial by the builders' guild of the KVL servers"},
    {13, 23, 65, 7, "Thanks to everyone who sent kind words"},
    {15, 11, 72, 7, "The creators of the original game server that the KVL"},
    {16, 15, 72, 7, "servers descend from, and everyone who helped them"},
    {17, 24, 72, 7, "The authors of the intermediate code base"},
    {18, 25, 72, 7, "The authors of KVL 1.0"},
    {19, 19, 72, 7, "The authors of KVL 2.0"},
    {20, 26, 72, 7, "The authors of KVL 3.0"},
};

}  // namespace

void show_credits() {
    char blank[] = " ";
    textwin window(blank, 7, 2, 73, 24, 4, 15, 15);
    // The window must be drawn before the texts, which it would otherwise cover.
    window.draw();
    for (const credit_line& line : credit_lines)
        print_field(line.text, line.first_column, line.row, line.last_column, line.attribute);
    console_read_key();
}

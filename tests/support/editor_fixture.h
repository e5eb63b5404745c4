// The starting point of an editor test: a fresh temporary folder, made the current one,
// holding the shipped list files; a fresh in-memory console; every record list empty and
// the line count reset. The shared state is reset again afterwards, so
// tests stay independent whatever they leave behind.
#pragma once

#include <gtest/gtest.h>

#include "format/read_state.h"
#include "model/area_class.h"
#include "platform/memory_console.h"
#include "support/temp_folder.h"

class editor_test : public ::testing::Test {
protected:
    editor_test() {
        folder.add_shipped_list_files();
        reset_editing_state();
    }
    ~editor_test() override { reset_editing_state(); }

    // Empties the nine record lists and the line count.
    static void reset_editing_state() {
        empty_record_lists();
        line_number = 0;
    }

    temp_folder folder;
    memory_console con;
};

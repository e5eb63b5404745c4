// Tests of rooms and resets start and end with every record list empty.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "area/area_class.h"
#include "io/read_state.h"
#include "platform/text_file.h"
#include "resets/reset_class.h"
#include "rooms/room_class.h"
#include "support/written_text.h"

class area_records_test : public ::testing::Test {
protected:
    void SetUp() override { clear_records(); }
    void TearDown() override { clear_records(); }

    static void clear_records() {
        empty_record_lists();
        line_number = 0;
    }

    static void read_text(void (*reader)(text_file*), const std::string& text) {
        text_file f(text);
        reader(&f);
    }

    // Every room's entry, in list order.
    static std::string rooms_written() {
        return written_text([](FILE* f) {
            for (const room_class* room = room_list; room; room = room->next) room->write_room(f);
        });
    }
};

// Tests of rooms and resets start from the editor tests' clean state.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/reset_class.h"
#include "model/room_class.h"
#include "support/block_reading.h"
#include "support/editor_fixture.h"
#include "support/written_text.h"

class area_records_test : public editor_test {
protected:
    static void read_text(void (*reader)(read_context*, area_records&), const std::string& text) {
        read_block_text(reader, text);
    }

    // Every room's entry, in list order.
    static std::string rooms_written() {
        return written_text([](area_output& f) {
            for (const room_class* room = room_list; room; room = room->next) room->write_room(f);
        });
    }
};

#include "support/key_script.h"

void queue_keys(memory_console& con, const std::vector<int>& keys) {
    for (int key : keys) {
        if (key >= extended_key(0))
            con.extended(key - extended_key(0));
        else
            con.key(key);
    }
}

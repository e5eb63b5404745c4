/*
 * Runs the check command in-process for tests and builds the small area texts they feed it.
 * run_check hands the command two in-memory streams and returns its status with what it wrote to
 * them. findings_of skips the command: it parses texts into one world, checks it and returns the
 * sorted findings. The entry builders make text pieces that area_text joins into a whole file.
 */
#include "check_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "check/area_loading.h"
#include "check/check_command.h"
#include "check/list_names.h"
#include "check/world_checks.h"
#include "support/temp_folder.h"

namespace {

// A stream whose text is kept in memory.
class memory_stream {
public:
    // The stream keeps the addresses of buffer_ and size_ and stores through them, so an object
    // can't be copied or moved.
    memory_stream() : file_(open_memstream(&buffer_, &size_)) {}
    ~memory_stream() {
        // Closing comes before freeing, because fclose may still flush into the buffer. The buffer
        // belongs to the caller of open_memstream.
        if (file_) std::fclose(file_);
        std::free(buffer_);
    }
    memory_stream(const memory_stream&) = delete;
    memory_stream& operator=(const memory_stream&) = delete;

    FILE* file() { return file_; }
    std::string text() {
        // buffer_ and size_ are only up to date after a flush.
        std::fflush(file_);
        return std::string(buffer_, size_);
    }

private:
    char* buffer_ = nullptr;
    size_t size_ = 0;
    // Declared last so that the initialisers of buffer_ and size_ run before open_memstream gets
    // their addresses.
    FILE* file_;
};

}  // namespace

check_run run_check(const std::vector<std::string>& arguments, const std::string& folder) {
    std::filesystem::path previous = std::filesystem::current_path();
    if (!folder.empty()) std::filesystem::current_path(source_path(folder));
    memory_stream out, err;
    int status = run_check_command(arguments, out.file(), err.file());
    std::filesystem::current_path(previous);
    return {status, out.text(), err.text()};
}

std::vector<finding> findings_of(const std::vector<std::string>& area_texts, bool with_lists) {
    finding_list findings;
    world_model world;
    std::shared_ptr<const list_names> lists;
    if (with_lists)
        lists = std::make_shared<list_names>(
            read_list_names(source_path("tests/check/fixtures/lists"), findings));
    for (size_t i = 0; i < area_texts.size(); ++i) {
        std::string name = "AREA" + std::to_string(i + 1) + ".ARE";
        area_model area = read_area_model(name, static_cast<int>(i), area_texts[i], findings);
        // All areas share one set of lists; the pointer stays null without with_lists.
        area.lists = lists;
        world.areas.push_back(std::move(area));
    }
    // Runs once every area is in the world, so a reference from AREA1.ARE to AREA2.ARE can be
    // resolved.
    check_world(world, findings);
    findings.sort();
    return findings.items();
}

int count_code(const std::vector<finding>& findings, const std::string& code) {
    int count = 0;
    for (const finding& item : findings) count += item.code == code;
    return count;
}

std::string mobile_entry(int vnum, const std::string& flags) {
    return "#" + std::to_string(vnum) + "\nmob~\na mob~\nA mob is here.\n~\nIt is a mob.\n~\n" +
           flags + " S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n";
}

std::string object_entry(int vnum, int item_type, unsigned wear_flags, const std::string& values) {
    return "#" + std::to_string(vnum) + "\nthing~\na thing~\nA thing lies here.~\n~\n" +
           std::to_string(item_type) + " 0 " + std::to_string(wear_flags) + "\n" + values +
           "\n1 1 0\n";
}

std::string exit_entry(int direction, int to_room, int door_type, int key) {
    // The key is written before the target room, unlike the parameter order: exit_entry(0, 109)
    // ends in "0 0 109".
    return "D" + std::to_string(direction) + "\n\n~\n" + (door_type > 0 ? "door" : "") + "~\n" +
           std::to_string(door_type) + " " + std::to_string(key) + " " + std::to_string(to_room) +
           "\n";
}

std::string room_entry(int vnum, const std::string& exits, int sector, unsigned flags) {
    return "#" + std::to_string(vnum) + "\nA Room~\nA plain room.\n~\n" +
           std::to_string(vnum / 100) + " " + std::to_string(flags) + " " + std::to_string(sector) +
           "\n" + exits + "S\n";
}

std::string area_text(const std::string& mobiles, const std::string& objects,
                      const std::string& rooms, const std::string& resets,
                      const std::string& tail) {
    // Pieces are joined unchanged, so each must end in its own newline. The block terminators are
    // added here, which makes an empty piece an empty block.
    return "\n#AREA { 1 50} Wren     Test~  F 0\n\n\n#MOBILES\n" + mobiles + "#0\n\n\n#OBJECTS\n" +
           objects + "#0\n\n\n#ROOMS\n" + rooms + "#0\n\n\n#RESETS\n" + resets + "S\n\n\n" +
           (tail.empty() ? "#SHOPS\n0\n\n\n#SPECIALS\nS\n\n#RSPECS\nS\n\n#TRIGGERS\nS\n" : tail) +
           "\n#$\n\n";
}

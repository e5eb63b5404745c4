#include "model/area_writer.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "format/area_output.h"
#include "format/record_list.h"
#include "format/write_behind_sink.h"
#include "format/write_primitives.h"
#include "model/area_class.h"
#include "model/help_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "model/sort_by_vnum.h"
#include "platform/files.h"
#include "platform/unfinished_file.h"

namespace {

const char open_failed_message[] = "\n File Couldn't be Opened.  Not Saved.";
const char write_failed_message[] = "\n File Couldn't be Written.  Not Saved.";

// The records of the lists that several blocks visit, each list walked once, in vnum order
// as the next load orders them, whatever order the lists have now.
struct written_records {
    explicit written_records(const area_records& records)
        : mobiles(in_vnum_order(records.mobs)),
          objects(in_vnum_order(records.objects)),
          rooms(in_vnum_order(records.rooms)) {}

    std::vector<mob_class*> mobiles;
    std::vector<obj_class*> objects;
    std::vector<room_class*> rooms;
};

// Writes each record in turn; once the sink has stopped the writing (a comparison that has
// found its difference), the rest is not even formatted.
template <class record, class writer>
void write_each(area_output& out, const std::vector<record*>& records, writer write) {
    for (const record* item : records) {
        if (out.stopped()) return;
        write(*item);
    }
}

void write_helps(area_output& out, help_class* helps) {
    if (!helps) return;
    out.text("\n\n#HELPS\n");
    for (help_class* help = helps; help; help = help->next) help->write_help(out);
    out.text("0 $~\n");
}

void write_mobiles(area_output& out, const written_records& records) {
    out.text("\n\n#MOBILES\n");
    write_each(out, records.mobiles, [&](const mob_class& mob) { mob.write_mobile(out); });
    out.text("#0\n");
}

void write_objects(area_output& out, const written_records& records) {
    out.text("\n\n#OBJECTS\n");
    write_each(out, records.objects, [&](const obj_class& obj) { obj.write_object(out); });
    out.text("#0\n");
}

void write_rooms(area_output& out, const written_records& records) {
    out.text("\n\n#ROOMS\n");
    write_each(out, records.rooms, [&](const room_class& room) { room.write_room(out); });
    out.text("#0\n");
}

void write_resets(area_output& out, const area_records& records, const written_records& written) {
    out.text("\n\n#RESETS\n");
    write_all_resets(records, out, written.mobiles, written.objects, written.rooms);
    out.text("S\n");
}

void write_shops(area_output& out, const written_records& records) {
    out.text("\n\n#SHOPS\n");
    write_each(out, records.mobiles, [&](const mob_class& mob) {
        if (mob.shop) mob.write_shop(out);
    });
    out.text("0\n");
}

void write_specials(area_output& out, const written_records& records) {
    out.text("\n\n#SPECIALS\n");
    write_each(out, records.mobiles, [&](const mob_class& mob) {
        if (mob.special_function) mob.write_special(out);
    });
    out.text("S\n");
}

void write_rspecs(area_output& out, const written_records& records) {
    out.text("\n#RSPECS\n");
    write_each(out, records.rooms, [&](const room_class& room) {
        if (room.rspec) room.write_rspec(out);
    });
    out.text("S\n");
}

void write_triggers(area_output& out, const written_records& records) {
    out.text("\n#TRIGGERS\n");
    write_each(out, records.rooms, [&](const room_class& room) {
        if (room.trigger) room.write_trigger(out);
    });
    out.text("S\n");
}

}  // namespace

void write_area_blocks(area_class& area, area_output& out) {
    out.text("\n#AREA ");
    write_area_header(area, out);
    const area_records& records = *area.records;
    write_helps(out, records.helps);
    const written_records written(records);
    write_mobiles(out, written);
    write_objects(out, written);
    write_rooms(out, written);
    write_resets(out, records, written);
    write_shops(out, written);
    write_specials(out, written);
    write_rspecs(out, written);
    write_triggers(out, written);
    out.text("\n#$\n\n");
}

namespace {

// The mode a newly created file would get, or the old file's own mode when replacing it
// (a link being replaced has no mode worth keeping).
mode_t mode_for(const std::string& target) {
    struct stat old_file;
    if (::lstat(target.c_str(), &old_file) == 0 && !S_ISLNK(old_file.st_mode))
        return old_file.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The buffer the saving of a file writes through, kept for the whole run so that the
// recovery file can still be written when memory has run out. Only the editor's thread
// saves; a stop signal that writes the recovery file in the middle of a save ends the run,
// so the save it interrupted never goes on.
char save_buffer[1 << 20];

// Room for the bytes of an area written to a sink in memory.
constexpr size_t in_memory_buffer_size = 64 * 1024;

// The blocks through the output, then what the buffer still holds; true when the sink took
// every byte.
bool write_through(area_class& area, area_output& out) {
    write_area_blocks(area, out);
    return out.finish();
}

// Writes everything to the open temporary file, syncs it and closes it; true when every
// byte reached the disk.
bool write_and_close(area_class& area, int fd) {
    bool written;
    {
        write_behind_sink sink(fd);
        area_output out(sink, save_buffer, sizeof save_buffer, area.crlf_line_ends);
        written = write_through(area, out) && ::fsync(fd) == 0;
    }
    return ::close(fd) == 0 && written;
}

// The builder's own area files end in ".ARE"; every other name (.QBK, .SAV, .ORG) is a copy
// the program makes beside the area.
bool is_area_file_name(const std::string& name) {
    return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".are") == 0;
}

// Where the new bytes go. Saving through a symbolic link to the area file replaces the file
// it names, as writing into it did. A copy the program makes is never written through a
// link planted under its name: the rename replaces the link itself.
std::string file_to_replace(const char* file_name) {
    std::string target = resolve_file_name(file_name);
    if (!is_area_file_name(target)) return target;
    if (char* real = ::realpath(target.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    return target;
}

bool is_link(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

bool write_area_in_its_line_ends(area_class& area, output_sink& sink) {
    std::unique_ptr<char[]> buffer(new char[in_memory_buffer_size]);
    area_output out(sink, buffer.get(), in_memory_buffer_size, area.crlf_line_ends);
    return write_through(area, out);
}

std::string area_file_bytes(area_class& area) {
    std::string bytes;
    string_sink sink(bytes);
    write_area_in_its_line_ends(area, sink);
    return bytes;
}

void write_area_header(area_class& area, area_output& out) {
    out.character('{');
    if (area.low_level < 1) {
        out.text(" ALL }");
    } else {
        if (area.low_level < 10) out.character(' ');
        out.number(area.low_level).character(' ');
        if (area.high_level < 1) area.high_level = 50;
        out.number(area.high_level);
        if (area.high_level < 10) out.character(' ');
        out.character('}');
    }
    // The author is read back as the first word: eight blanks in front of a name would
    // make the name's first word the author. Stock areas name an unknown author "Anon".
    // The author is padded to 8 characters; a longer one is written whole.
    const char* author = area.author;
    if (owned_bytes(author).empty() && !owned_bytes(area.name).empty()) author = "Anon";
    out.character(' ').owned(author);
    for (size_t length = owned_bytes(author).size(); length < 8; ++length) out.character(' ');
    out.character(' ').owned(area.name).text("~  F ").number(area.area_flags).character('\n');
}

const char* write_area_file_quietly(area_class& area, const char* file_name) {
    if (!file_name) return open_failed_message;
    std::string target = file_to_replace(file_name);
    // Replacing by rename would pass over a read-only file, which opening it would refuse.
    if (!is_link(target) && ::access(target.c_str(), F_OK) == 0 &&
        ::access(target.c_str(), W_OK) != 0)
        return open_failed_message;
    std::string temporary;
    int fd = create_unfinished_file(target, &temporary);
    if (fd < 0) return open_failed_message;
    // A signal that ends the program before the rename removes the half-written file.
    const unfinished_file pending(temporary);
    if (::fchmod(fd, mode_for(target)) != 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return open_failed_message;
    }
    if (!write_and_close(area, fd) || std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return write_failed_message;
    }
    return nullptr;
}

#include "model/area_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "base/owned_string.h"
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

}  // namespace

void write_area_blocks(area_class& area, FILE* out) {
    std::fputs("\n#AREA ", out);
    write_area_header(area, out);
    const area_records& records = *area.records;
    if (records.helps) {
        std::fputs("\n\n#HELPS\n", out);
        for (help_class* help = records.helps; help; help = help->next) help->write_help(out);
        std::fputs("0 $~\n", out);
    }
    // In vnum order, as the next load orders them, whatever order the lists have now.
    const std::vector<mob_class*> mobs = in_vnum_order(records.mobs);
    const std::vector<room_class*> rooms = in_vnum_order(records.rooms);
    std::fputs("\n\n#MOBILES\n", out);
    for (const mob_class* mob : mobs) mob->write_mobile(out);
    std::fputs("#0\n\n\n#OBJECTS\n", out);
    for (const obj_class* obj : in_vnum_order(records.objects)) obj->write_object(out);
    std::fputs("#0\n\n\n#ROOMS\n", out);
    for (const room_class* room : rooms) room->write_room(out);
    std::fputs("#0\n\n\n#RESETS\n", out);
    write_all_resets(records, out);
    std::fputs("S\n\n\n#SHOPS\n", out);
    for (const mob_class* mob : mobs)
        if (mob->shop) mob->write_shop(out);
    std::fputs("0\n\n\n#SPECIALS\n", out);
    for (const mob_class* mob : mobs)
        if (mob->special_function) mob->write_special(out);
    std::fputs("S\n\n#RSPECS\n", out);
    for (const room_class* room : rooms)
        if (room->rspec) room->write_rspec(out);
    std::fputs("S\n\n#TRIGGERS\n", out);
    for (const room_class* room : rooms)
        if (room->trigger) room->write_trigger(out);
    std::fputs("S\n\n#$\n\n", out);
}

namespace {

// The folder part of a path ("." for a bare name), where the new file must be made so that
// the final rename stays within one file system.
std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_name_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a newly created file would get, or the old file's own mode when replacing it.
mode_t mode_for(const std::string& target) {
    struct stat old_file;
    if (::stat(target.c_str(), &old_file) == 0) return old_file.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The write function of a stream that passes its bytes on to another with every line feed
// written as CR LF.
ssize_t pass_on_with_crlf(void* cookie, const char* bytes, size_t size) {
    FILE* out = static_cast<FILE*>(cookie);
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i < size && bytes[i] != '\n') continue;
        size_t length = i - start;
        if (std::fwrite(bytes + start, 1, length, out) != length) return -1;
        if (i < size && std::fputs("\r\n", out) == EOF) return -1;
        start = i + 1;
    }
    return static_cast<ssize_t>(size);
}

// The blocks with every line ended by CR LF; false when that could not be set up or written.
bool write_area_blocks_with_crlf(area_class& area, FILE* out) {
    cookie_io_functions_t functions{};
    functions.write = pass_on_with_crlf;
    FILE* converting = ::fopencookie(out, "w", functions);
    if (!converting) return false;
    write_area_blocks(area, converting);
    bool written = !std::ferror(converting);
    return std::fclose(converting) == 0 && written;
}

// Writes everything to the open temporary file and closes it; true when every byte reached
// the disk.
bool write_and_close(area_class& area, FILE* out) {
    bool written = write_area_blocks_in_its_line_ends(area, out) && std::fflush(out) == 0 &&
                   !std::ferror(out) && ::fsync(fileno(out)) == 0;
    return std::fclose(out) == 0 && written;
}

}  // namespace

bool write_area_blocks_in_its_line_ends(area_class& area, FILE* out) {
    if (area.crlf_line_ends) return write_area_blocks_with_crlf(area, out);
    write_area_blocks(area, out);
    return true;
}

std::string written_area_text(area_class& area) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    if (!out) throw std::bad_alloc();
    const bool written = write_area_blocks_in_its_line_ends(area, out);
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    if (!written) throw std::bad_alloc();
    return text;
}

void write_area_header(area_class& area, FILE* out) {
    std::fputs("{", out);
    if (area.low_level < 1) {
        std::fputs(" ALL }", out);
    } else {
        if (area.low_level < 10) std::fputs(" ", out);
        std::fprintf(out, "%i ", area.low_level);
        if (area.high_level < 1) area.high_level = 50;
        std::fprintf(out, "%i", area.high_level);
        if (area.high_level < 10) std::fputs(" ", out);
        std::fputs("}", out);
    }
    // The author is read back as the first word: eight blanks in front of a name would
    // make the name's first word the author. Stock areas name an unknown author "Anon".
    // The author is padded to 8 characters; a longer one is written whole.
    const char* author = area.author;
    if (owned_bytes(author).empty() && !owned_bytes(area.name).empty()) author = "Anon";
    std::fputc(' ', out);
    write_text(out, author);
    for (size_t length = owned_bytes(author).size(); length < 8; ++length) std::fputc(' ', out);
    std::fputc(' ', out);
    write_text(out, area.name);
    std::fprintf(out, "~  F %i\n", area.area_flags);
}

const char* write_area_file_quietly(area_class& area, const char* file_name) {
    if (!file_name) return open_failed_message;
    std::string target = resolve_file_name(file_name);
    // Saving through a symbolic link replaces the file it names, as writing into it did.
    if (char* real = ::realpath(target.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    // Replacing by rename would pass over a read-only file, which opening it would refuse.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        return open_failed_message;
    std::string temporary = folder_of(target) + "/." + base_name_of(target) + ".XXXXXX";
    int fd = ::mkstemp(&temporary[0]);
    if (fd < 0) return open_failed_message;
    // A signal that ends the program before the rename removes the half-written file.
    const unfinished_file pending(temporary);
    FILE* out = ::fchmod(fd, mode_for(target)) == 0 ? ::fdopen(fd, "w") : nullptr;
    if (!out) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return open_failed_message;
    }
    if (!write_and_close(area, out) || std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return write_failed_message;
    }
    return nullptr;
}

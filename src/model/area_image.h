// The area as bytes: its header and every record of the nine lists, list by list in list
// order, each record's bytes apart. Two images compare as the areas do, and an image puts
// the area back exactly as it was taken, record order included, so that an earlier state
// can be kept small (as the records that differ) and brought back whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class area_class;

// The records of one list (or the header, as one record), in list order.
class record_run {
public:
    size_t size() const { return ends_.size(); }
    std::string_view record(size_t index) const;
    // The records from first on, count of them, as a run of their own.
    record_run slice(size_t first, size_t count) const;
    // Replaces the records from first on, count of them, by those of the other run.
    void splice(size_t first, size_t count, const record_run& replacement);
    // Memory held, roughly: the bytes and the record ends.
    size_t byte_size() const { return bytes_.size() + ends_.size() * sizeof(size_t); }
    // Ends the record whose bytes were appended to bytes() since the last one.
    void end_record() { ends_.push_back(bytes_.size()); }
    std::string& bytes() { return bytes_; }

    bool operator==(const record_run& other) const {
        return ends_ == other.ends_ && bytes_ == other.bytes_;
    }
    bool operator!=(const record_run& other) const { return !(*this == other); }

private:
    size_t start_of(size_t index) const { return index == 0 ? 0 : ends_[index - 1]; }

    std::string bytes_;
    std::vector<size_t> ends_;
};

// The parts of an image: the header, then the nine lists.
enum image_part : int {
    part_header,
    part_mobiles,
    part_objects,
    part_rooms,
    part_helps,
    part_mob_resets,
    part_obj_resets,
    part_put_resets,
    part_door_resets,
    part_r_resets,
    image_part_count,
};

struct area_image {
    record_run parts[image_part_count];

    size_t byte_size() const;
    bool operator==(const area_image& other) const;
    bool operator!=(const area_image& other) const { return !(*this == other); }
};

// The area as it is now.
area_image take_image(const area_class& area);
// Makes the area what the image holds: its header and every list, in the image's order.
// Every record of the area is replaced, so no pointer to one stays valid.
void restore_image(area_class& area, const area_image& image);

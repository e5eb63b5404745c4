#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/sort_by_vnum.h"

namespace {

// A stand-in record: a vnum and the position it had before sorting.
struct numbered_record {
    numbered_record* next = nullptr;
    int16_t vnum = 0;
    int original_position = 0;
};

class sorted_list {
public:
    explicit sorted_list(const std::vector<int16_t>& vnums) {
        for (size_t i = 0; i < vnums.size(); ++i) {
            records_.push_back(std::make_unique<numbered_record>());
            records_.back()->vnum = vnums[i];
            records_.back()->original_position = static_cast<int>(i);
        }
        for (size_t i = 0; i + 1 < records_.size(); ++i) records_[i]->next = records_[i + 1].get();
        head = records_.empty() ? nullptr : records_.front().get();
        sort_by_vnum(head);
    }

    // (vnum, original position) pairs in list order after the sort.
    std::vector<std::pair<int16_t, int>> order() const {
        std::vector<std::pair<int16_t, int>> seen;
        for (const numbered_record* r = head; r && seen.size() <= records_.size(); r = r->next)
            seen.emplace_back(r->vnum, r->original_position);
        return seen;
    }

    numbered_record* head = nullptr;

private:
    std::vector<std::unique_ptr<numbered_record>> records_;
};

// What the sort must give: ascending by signed vnum, equal vnums in their old order.
std::vector<std::pair<int16_t, int>> stable_order(const std::vector<int16_t>& vnums) {
    std::vector<std::pair<int16_t, int>> expected;
    for (size_t i = 0; i < vnums.size(); ++i) expected.emplace_back(vnums[i], static_cast<int>(i));
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return expected;
}

TEST(sort_by_vnum, orders_ascending_by_signed_vnum_keeping_equal_vnums_in_order) {
    const std::vector<std::vector<int16_t>> cases = {
        {},
        {7},
        {1, 2, 3},
        {3, 2, 1},
        {5, 5, 5},
        {300, -5, 0, 32767, -32768, 12},
        {2, 1, 2, 1, 2, 1, 3},
        {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        // Descending but for two equal vnums: turning the list round would swap those two.
        {4, 3, 2, 2, 1},
        {1, 2, 3, 3, 2},
    };
    for (const auto& vnums : cases) {
        SCOPED_TRACE(::testing::PrintToString(vnums));
        sorted_list list(vnums);
        EXPECT_EQ(list.order(), stable_order(vnums));
    }
}

TEST(sort_by_vnum, sorts_long_reversed_lists_with_repeated_vnums) {
    // A freshly read list stands in reverse file order; many vnums repeat.
    std::vector<int16_t> vnums;
    for (int i = 20000; i > 0; --i) vnums.push_back(static_cast<int16_t>(i / 3 - 3000));
    sorted_list list(vnums);
    EXPECT_EQ(list.order(), stable_order(vnums));
}

}  // namespace

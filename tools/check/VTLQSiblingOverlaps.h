#pragma once

#include <QRect>

#include <cstddef>
#include <utility>
#include <vector>

namespace VTLQtTools {

// Pairs of `rects` that overlap, as (index, index of one it meets), found in one sweep from
// left to right in n log n time however many overlap: each rectangle is paired with one of
// those begun at or left of it, and not yet ended, whose rows it meets, so every rectangle
// that overlaps one earlier in the sweep is named once. Empty rectangles meet nothing.
std::vector<std::pair<std::size_t, std::size_t>> overlappingPairs(const std::vector<QRect>& rects);

} // namespace VTLQtTools

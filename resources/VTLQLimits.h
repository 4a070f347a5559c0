#pragma once

#include <algorithm>

namespace VTLQtLib {

// Bounds that keep any window description from bringing the program down. Qt 5 overflows
// its stack painting tens of thousands of sibling widgets, and X11 cannot map a backing
// store for a window tens of thousands of pixels wide. What lies beyond is skipped.
constexpr int kMaxChildrenPerParent = 4096; // later elements of a longer list are not built
constexpr int kMaxElementsPerDescription = 100000;
constexpr int kMaxElementDepth = 200;   // deeper elements are not built
constexpr int kMaxWindowExtent = 8192;  // root "w"/"h" beyond it are ignored
constexpr int kMaxControlExtent = 8192; // control widths and heights are clamped to it
constexpr int kMaxCoordinate = 1000000; // layout integers are clamped to +-this
// A caption or tooltip is cut to this many bytes of its description (about 30 pages of text).
constexpr int kMaxCaptionBytes = 64 * 1024;
// A style sheet's definitions beyond this many are passed over.
constexpr int kMaxStyleDefinitions = 16384;
// Painting bounds what styles store unbounded: border widths to 0 to this, text and icon
// offsets to +-this (nothing beyond a control's largest extent can show inside it).
constexpr int kMaxStyleExtent = kMaxControlExtent;

// A control attribute that feeds geometry (a size, margin, gap or offset) within
// +-kMaxControlExtent: sums and differences of a few of them and a control's extent stay in range.
constexpr int boundedExtent(int value)
{
    return std::clamp(value, -kMaxControlExtent, kMaxControlExtent);
}

} // namespace VTLQtLib

#pragma once

namespace VTLQtLib {

// The part of `length` pixels that a range control fills for `value` in minimum..maximum:
// length * (value - minimum) / (maximum - minimum), truncated, kept within 0..length; 0 for
// an empty range.
int rangeFillLength(int length, int value, int minimum, int maximum);

} // namespace VTLQtLib

#pragma once
// The text fields of map descriptions: decimal 32-bit floats separated by
// commas ("x,y", "x,y,d", "w,h,minX,minY,maxX,maxY").
#include <string_view>
#include <vector>

#include "data/Vector2.h"

namespace ZUMapFields {

struct Result {
    std::vector<float> values;
    // Fewer fields than asked for.
    bool missing = false;
    // Some asked-for field did not read as a number (it counts as 0).
    bool notNumeric = false;
};

// The first `count` fields of `text`; fields after them are ignored. A field
// that does not read as a number counts as 0; a missing one counts as 0 and
// sets `missing`.
Result Read(std::string_view text, size_t count);
// The point of an "x,y..." text (missing fields read as 0).
Vector2 ReadPoint(std::string_view text);

} // namespace ZUMapFields

#pragma once
// The description of one level of a magic, as every magic screen shows it:
// the text "magicDesc{index}" used as a format and filled from the level's
// three parameters, each magic in its own way (counts, a minion's name, big
// numbers, tenths of a second shown as seconds).
#include <string>

namespace MagicLevelDesc {

// lev is 0-based. A magic or level without data fills in zeros.
std::string Get(int magicIndex, int lev);

} // namespace MagicLevelDesc

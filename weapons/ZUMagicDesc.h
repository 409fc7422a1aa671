#pragma once
// ZUMagicDesc: the description of one magic level, as every screen that
// shows a magic's level reads it: the text "magicDesc{index}" as a format,
// filled from that level's three parameters (tenths shown as seconds, big
// numbers in their display form, minion names from their texts).
#include <string>

class ZUMagicDesc {
public:
    // Empty for a magic or level the data does not have.
    static std::string GetLevelDesc(int magicIndex, int lev);
    // The same from given parameters.
    static std::string FormatDesc(int magicIndex, int p0, int p1, int p2);
};

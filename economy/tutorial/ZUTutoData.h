#pragma once
// The tutorial's steps: each step with pages has a type and its page keys,
// in page order. Steps without pages have no entry and are never shown.
#include <map>
#include <string>
#include <vector>

#include "state/LocalUserEnums.h"

enum class TUTORIAL_TYPE : int { NORMAL = 0, TEXT_ONLY = 1, INPUT_TEXT = 2, MAX = 3 };

struct ZUTutoData {
    explicit ZUTutoData(TUTORIAL_TYPE type) : _type(type) {}
    void AddText(std::string key) { _texts.push_back(std::move(key)); }

    TUTORIAL_TYPE _type;
    std::vector<std::string> _texts;
};

namespace ZUTutoSteps {

// The whole table, built once by the controller.
std::map<TUTORIAL_INDEX, ZUTutoData> Build();
// Closing the step ends with the 500-dia gift: every NORMAL step but the
// first rebirth, and the shop step.
bool EndsWithDiaGift(TUTORIAL_INDEX index, TUTORIAL_TYPE type);

} // namespace ZUTutoSteps

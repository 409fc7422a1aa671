#pragma once
// The quest controller's live record of one quest.
#include <cstdint>

struct QuestData {
    int32_t index = 0;
    bool isOpened = false;
    bool isAuto = false;
    int32_t level = 0;
    bool operator==(const QuestData&) const = default;
};

#pragma once
#include <cstdint>

// The six tabs of the main screen's bar.
enum class TAB : int32_t { QUEST = 0, MINION = 1, DUNGEON = 2, RELIC = 3, MAGIC = 4, SHOP = 5, MAX = 6 };

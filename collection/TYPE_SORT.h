#pragma once
// The orders of an item inventory list; RANK is every run's start.
#include <cstdint>

enum class TYPE_SORT : int32_t { RANK = 0, REINFORCE = 1, SPECIES = 2, IS_MAGIC = 3, MAX = 4 };

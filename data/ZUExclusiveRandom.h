#pragma once
// Draws integers from a range without repetition (the deck shuffles the order
// of its minions with it). Draws come from the game's shared random source,
// so a seeded run repeats them.
#include <cstdint>
#include <span>
#include <vector>

class ZUExclusiveRandom {
public:
    // Candidates start, start + 1, ..., end - 1; none when start >= end.
    void SetRange(int32_t start, int32_t end);
    // Removes, for each value, the first candidate equal to it, if any.
    void ExclusiveIntList(std::span<const int32_t> list);
    // Removes the first candidate equal to value, if any.
    void ExclusiveInt(int32_t value);
    // A uniformly drawn candidate, taken out of the list when remove is true.
    // With no candidate left it returns -1 and draws nothing; callers draw at
    // most as often as the range holds.
    int32_t GetExclusive(bool remove);

    // Candidates left.
    int32_t Count() const { return static_cast<int32_t>(m_intList.size()); }

private:
    std::vector<int32_t> m_intList;
};

#pragma once
// The client's account of its locally granted, unconfirmed dia: "d{N}" (the
// count carried over from the last run) followed by one tag per grant,
// ":box{n}" for a treasure box and ":tj{n}" for the offer wall.
#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class DiaTrace {
public:
    // The treasure box grants one of these.
    static bool IsBoxAmount(int64_t n) { return (n >= 1 && n <= 4) || n == 20; }
    static constexpr int64_t MAX_OFFER_WALL_TAG = 10000;
    static constexpr int64_t MAX_CARRIED = 100000;

    // The dia the trace accounts for; nothing when it does not read as a
    // trace. An empty trace accounts for 0.
    static std::optional<int64_t> Supported(const std::string& trace);
};

} // namespace backend

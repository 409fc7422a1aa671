#pragma once
// The checks an upload passes before it is stored and shown to other players
// as their opponent: deck strings of the exact form "[kind:level,...]"
// (decimal, no signs or spaces), kinds and levels inside the game's ranges,
// no more entries than a deck holds; the "num_shop" counters; the nation
// code that becomes a flag's resource path on other devices.
#include "backend/pvp/PvpCatalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

class PvpDeck {
public:
    using Entries = std::vector<std::pair<int64_t, int64_t>>;

    enum class Kind { MINIONS, RELICS, MAGICS };

    // The entries, or nothing when the text is not of the form or breaks a
    // range or the count of its kind.
    static std::optional<Entries> Parse(std::string_view text, Kind kind, const PvpCatalogue& catalogue);
    // The client's form again ("[]" when empty).
    static std::string Write(const Entries& entries);
    // Two ASCII letters or digits; anything else is "00".
    static std::string Nation(std::string_view code);
    // "num_shop": JSON text of an object "0".."n-1" to counters >= 0; the
    // normalised text, or nothing.
    static std::optional<std::string> ShopCounters(std::string_view text, int64_t items);
};

} // namespace backend

/*
 * Checks uploaded text against the catalogue's ranges and gives back parsed entries or normalised
 * text. Parse and ShopCounters both read numbers through Decimal, which lets no negative value
 * out, so their index checks need only an upper bound. One bad part rejects the whole deck or
 * counter object, while Nation falls back to "00" instead.
 */
#include "backend/pvp/PvpDeck.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace backend {

namespace {
constexpr size_t MAX_DECK_BYTES = 1024;
constexpr int64_t MAX_COUNTER = 1'000'000'000;

std::optional<int64_t> Decimal(std::string_view text)
{
    // Nine digits reach at most 999999999, so the value cannot overflow int64_t. Leading zeros
    // pass: "007" is 7.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character, so "12x" yields 12 and only the end pointer
    // shows the rest. It also accepts a minus, and "-0" would pass later range checks as 0.
    if (ec != std::errc() || end != text.data() + text.size() || text[0] == '-' || text[0] == '+')
        return std::nullopt;
    return value;
}

struct Limits {
    int64_t kinds;
    int64_t maxLevel;
    int64_t count;
};

Limits LimitsOf(PvpDeck::Kind kind, const PvpCatalogue& c)
{
    switch (kind) {
    case PvpDeck::Kind::MINIONS:
        return {c.minionKinds, c.maxMinionReinforce, c.maxDeckMinions};
    case PvpDeck::Kind::RELICS:
        return {c.relicKinds, c.maxRelicReinforce, c.maxDeckRelics};
    case PvpDeck::Kind::MAGICS:
        // Leaves the switch for the return below, which gives every path a value.
        break;
    }
    return {c.magicKinds, c.maxMagicLevel, c.maxDeckMagics};
}
} // namespace

std::optional<PvpDeck::Entries> PvpDeck::Parse(std::string_view text, Kind kind, const PvpCatalogue& catalogue)
{
    if (text.size() < 2 || text.size() > MAX_DECK_BYTES || text.front() != '[' || text.back() != ']')
        return std::nullopt;
    const Limits limits = LimitsOf(kind, catalogue);
    Entries entries;
    std::string_view rest = text.substr(1, text.size() - 2);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        // Without a comma the count is npos, and substr then takes all that is left.
        const std::string_view piece = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        // Without this test "[1:2,]" would pass, as the empty rest simply ends the loop.
        if (comma != std::string_view::npos && rest.empty())
            return std::nullopt; // a trailing comma
        const size_t colon = piece.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        const auto index = Decimal(piece.substr(0, colon));
        const auto level = Decimal(piece.substr(colon + 1));
        // Kinds stay below their count, but levels include their maximum: by default the minion
        // "143:3000" passes and "144:0" does not.
        if (!index || !level || *index >= limits.kinds || *level > limits.maxLevel)
            return std::nullopt;
        // Tested before appending, so a deck may hold exactly limits.count entries.
        if (static_cast<int64_t>(entries.size()) >= limits.count)
            return std::nullopt;
        if (kind == Kind::MAGICS)
            for (const auto& [other, unused] : entries)
                if (other == *index)
                    return std::nullopt; // a magic sits in one slot only
        entries.emplace_back(*index, *level);
    }
    return entries;
}

std::string PvpDeck::Write(const Entries& entries)
{
    std::string out = "[";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            out += ",";
        out += std::to_string(entries[i].first) + ":" + std::to_string(entries[i].second);
    }
    return out + "]";
}

std::string PvpDeck::Nation(std::string_view code)
{
    auto alnum = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    if (code.size() == 2 && alnum(code[0]) && alnum(code[1]))
        return std::string(code);
    return "00";
}

std::optional<std::string> PvpDeck::ShopCounters(std::string_view text, int64_t items)
{
    // With exceptions turned off, malformed text gives a discarded value, which the is_object test
    // refuses.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object() || static_cast<int64_t>(parsed.size()) > items)
        return std::nullopt;
    nlohmann::json counters = nlohmann::json::object();
    for (const auto& [key, value] : parsed.items()) {
        const auto index = Decimal(key);
        if (!index || *index >= items || !value.is_number_integer())
            return std::nullopt;
        // An unsigned number beyond the int64_t range turns negative here and is caught by the n <
        // 0 test.
        const int64_t n = value.get<int64_t>();
        if (n < 0 || n > MAX_COUNTER)
            return std::nullopt;
        // Writing the key from the parsed index drops leading zeros, so "07" is stored as "7".
        counters[std::to_string(*index)] = n;
    }
    return counters.dump();
}

} // namespace backend

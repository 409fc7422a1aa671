/*
 * Gathers battle events into a list and turns that list into counts, a hash or text. Add copies
 * plain values out of the actors, so a record stays readable after the actors are gone. The
 * readers walk the list from oldest to newest, and both the hash and the text depend on that
 * order.
 */
#include "battle/ZUBattleLog.h"

#include <cstring>

#include <spdlog/fmt/fmt.h>

#include "battle/ZUBase.h"
#include "engine/Time.h"

namespace {
constexpr uint64_t kOffset = 1469598103934665603ULL;
constexpr uint64_t kPrime = 1099511628211ULL;

// Folds a value byte by byte in memory order, so the result depends on the platform's byte order,
// and 0.0 and -0.0 hash differently.
template <class V>
void Fold(uint64_t& h, V v)
{
    unsigned char bytes[sizeof(V)];
    std::memcpy(bytes, &v, sizeof(V));
    for (unsigned char b : bytes) {
        h ^= b;
        h *= kPrime;
    }
}
} // namespace

void ZUBattleLog::Add(Kind kind, const ZUBase* actor, const ZUBase* other, double amount, double hpAfter)
{
    Record r;
    r.frame = engine::frame_count();
    r.kind = kind;
    // With no actor, the record keeps its defaults: index -1, id 0, side 0 and position (0, 0).
    if (actor) {
        r.index = actor->GetIndex();
        r.id = actor->GetID();
        r.side = static_cast<int32_t>(actor->GetAllyIndex());
        r.x = actor->GetPos().x;
        r.y = actor->GetPos().y;
    }
    if (other) {
        r.otherIndex = other->GetIndex();
        r.otherSide = static_cast<int32_t>(other->GetAllyIndex());
    }
    r.amount = amount;
    r.hpAfter = hpAfter;
    m_records.push_back(r);
}

size_t ZUBattleLog::Count(Kind kind) const
{
    size_t n = 0;
    for (const auto& r : m_records)
        if (r.kind == kind)
            ++n;
    return n;
}

uint64_t ZUBattleLog::Hash() const
{
    uint64_t h = kOffset;
    for (const auto& r : m_records) {
        // Fields are folded one at a time because hashing a whole Record would take in its padding
        // bytes. Reordering these lines changes every hash.
        Fold(h, r.frame);
        Fold(h, static_cast<int32_t>(r.kind));
        Fold(h, r.index);
        Fold(h, r.id);
        Fold(h, r.side);
        Fold(h, r.otherIndex);
        Fold(h, r.otherSide);
        Fold(h, r.amount);
        Fold(h, r.hpAfter);
        Fold(h, r.x);
        Fold(h, r.y);
    }
    return h;
}

const char* ZUBattleLog::KindName(Kind kind)
{
    switch (kind) {
    case Kind::SPAWN: return "spawn";
    case Kind::DAMAGE: return "damage";
    case Kind::HEAL: return "heal";
    case Kind::DEATH: return "death";
    case Kind::VICTORY: return "victory";
    case Kind::DEFEAT: return "defeat";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

std::string ZUBattleLog::ToText() const
{
    std::string out;
    for (const auto& r : m_records)
        out += fmt::format("{} {} idx={} id={} side={} other={}/{} amount={} hp={} pos=({}, {})\n", r.frame,
                           KindName(r.kind), r.index, r.id, r.side, r.otherIndex, r.otherSide, r.amount,
                           r.hpAfter, r.x, r.y);
    return out;
}

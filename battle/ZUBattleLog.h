#pragma once
// ZUBattleLog: what happened in a battle, in order, for determinism tests and
// diagnosis: spawns, damage, heals, deaths, victory and defeat. Each record
// carries the frame and who was involved; Hash() folds every field (floats
// and doubles by their bits), so two runs agree exactly or not at all.
#include <cstdint>
#include <string>
#include <vector>

class ZUBase;

class ZUBattleLog {
public:
    enum class Kind : int32_t { SPAWN = 0, DAMAGE = 1, HEAL = 2, DEATH = 3, VICTORY = 4, DEFEAT = 5 };

    struct Record {
        uint64_t frame = 0;
        Kind kind = Kind::SPAWN;
        // The actor the record is about: kind index, id, side.
        int32_t index = -1;
        uint32_t id = 0;
        int32_t side = 0;
        // The other party (the attacker of a damage record), or -1.
        int32_t otherIndex = -1;
        int32_t otherSide = 0;
        // Damage or heal amount; the hit points after it; 0 otherwise.
        double amount = 0.0;
        double hpAfter = 0.0;
        float x = 0.0f;
        float y = 0.0f;
    };

    // Appends a record about `actor` (and `other`, which may be null) at the
    // current frame.
    void Add(Kind kind, const ZUBase* actor, const ZUBase* other = nullptr, double amount = 0.0,
             double hpAfter = 0.0);
    void Append(const Record& record) { m_records.push_back(record); }

    const std::vector<Record>& Records() const { return m_records; }
    size_t Count(Kind kind) const;
    void Clear() { m_records.clear(); }
    // FNV-1a over every field of every record.
    uint64_t Hash() const;
    // One line per record, for failure messages.
    std::string ToText() const;

    static const char* KindName(Kind kind);

private:
    std::vector<Record> m_records;
};

#pragma once
// The server's own record of who fights whom: the current match of each
// player (made by "pvp_match"), the battles "pvp_start" opened against it,
// the outcome each battle was given once, and the records both sides see.
// Every call runs inside the caller's transaction.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Database;

struct PvpOpponent {
    std::string uid;
    std::string name;
    int64_t ground = 0;
    int64_t rating = 0;
    bool isBot = false;
};

struct PvpMatch {
    PvpOpponent enemy;
    int64_t winRating = 0;
    int64_t loseRating = 0;
};

struct PvpBattle {
    int64_t id = 0;
    int64_t leagueNum = 0;
    PvpMatch match;
    int64_t startedAt = 0;
    std::optional<int64_t> endedAt;
    // Set once the end was taken; a battle ended without an outcome (its
    // league closed) stays without one.
    std::optional<bool> victory;
    int64_t groundAfter = 0;
    int64_t ratingAfter = 0;
    int64_t ratingChange = 0;
};

struct PvpRecordRow {
    std::string resultId;
    std::string enemyUid;
    std::string enemyName;
    int64_t enemyGround = 0;
    int64_t enemyRating = 0;
    bool isAttack = false;
    bool isVictory = false;
    bool canMatch = false;
    int64_t at = 0;
};

class PvpBattles {
public:
    static constexpr const char* BOT_PREFIX = "bot:";

    PvpBattles(Database& db, int64_t now) : m_db(db), m_now(now) {}

    std::optional<PvpMatch> CurrentMatch(const std::string& uid);
    void SetMatch(const std::string& uid, const PvpMatch& match);
    // Opens a battle against the current match and clears the match; older
    // battles left open are closed without an outcome.
    PvpBattle Start(const std::string& uid, int64_t leagueNum, const PvpMatch& match);
    // The player's latest battle.
    std::optional<PvpBattle> Latest(const std::string& uid);
    void Finish(const PvpBattle& battle);

    void AddRecord(const std::string& uid, const PvpRecordRow& row);
    // Newest first.
    std::vector<PvpRecordRow> Records(const std::string& uid, int64_t limit);

private:
    Database& m_db;
    int64_t m_now;
};

} // namespace backend

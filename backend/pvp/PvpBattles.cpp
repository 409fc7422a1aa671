/*
 * Stores a player's way from a matched opponent to a finished battle, and the records shown
 * afterwards. SetMatch saves the pending match; the caller passes a match to Start, which copies
 * it into a new battle row and deletes the pending one. Latest reads that battle back, and Finish
 * writes its outcome once. Rows are stamped with the m_now given at construction, not with times
 * from the passed structs.
 */
#include "backend/pvp/PvpBattles.h"

#include "backend/Database.h"
#include "backend/SecureRandom.h"

#include <string_view>

namespace backend {

namespace {
// Searching backwards from position 0 can match only at the very start, so this is a prefix test:
// "bot:7" passes and "robot:7" does not.
bool IsBotUid(std::string_view uid) { return uid.rfind(PvpBattles::BOT_PREFIX, 0) == 0; }
} // namespace

std::optional<PvpMatch> PvpBattles::CurrentMatch(const std::string& uid)
{
    auto st = m_db.Prepare("SELECT enemy_uid, enemy_name, enemy_ground, enemy_rating, win_rating, lose_rating "
                           "FROM pvp_matches WHERE uid = ?1");
    st.Bind(1, uid);
    if (!st.Step())
        return std::nullopt;
    PvpMatch m;
    // No column is read for isBot; it follows from the uid prefix, here and in Latest.
    m.enemy = {st.Text(0), st.Text(1), st.Int(2), st.Int(3), IsBotUid(st.Text(0))};
    m.winRating = st.Int(4);
    m.loseRating = st.Int(5);
    return m;
}

void PvpBattles::SetMatch(const std::string& uid, const PvpMatch& m)
{
    // OR REPLACE overwrites a row that collides on a unique key instead of failing. CurrentMatch
    // reads a single row, so it relies on there being at most one per uid.
    auto st = m_db.Prepare("INSERT OR REPLACE INTO pvp_matches(uid, enemy_uid, enemy_name, enemy_ground, "
                           "enemy_rating, win_rating, lose_rating, matched_at) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    st.Bind(1, uid).Bind(2, m.enemy.uid).Bind(3, m.enemy.name).Bind(4, m.enemy.ground).Bind(5, m.enemy.rating);
    st.Bind(6, m.winRating).Bind(7, m.loseRating).Bind(8, m_now);
    st.Run();
}

PvpBattle PvpBattles::Start(const std::string& uid, int64_t leagueNum, const PvpMatch& m)
{
    // Must run before the insert: afterwards it would also end the new battle, which starts
    // without an ended_at. It leaves victory untouched, so an abandoned battle has an end but no
    // outcome.
    auto abandon = m_db.Prepare("UPDATE pvp_battles SET ended_at = ?2 WHERE uid = ?1 AND ended_at IS NULL");
    abandon.Bind(1, uid).Bind(2, m_now);
    abandon.Run();
    auto st = m_db.Prepare("INSERT INTO pvp_battles(uid, league_num, enemy_uid, enemy_name, enemy_ground, "
                           "enemy_rating, win_rating, lose_rating, started_at) "
                           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) RETURNING id");
    st.Bind(1, uid).Bind(2, leagueNum).Bind(3, m.enemy.uid).Bind(4, m.enemy.name).Bind(5, m.enemy.ground);
    st.Bind(6, m.enemy.rating).Bind(7, m.winRating).Bind(8, m.loseRating).Bind(9, m_now);
    PvpBattle b;
    b.id = st.Step() ? st.Int(0) : 0;
    // After one step the RETURNING insert is still active; Reset ends it before the next write and
    // the caller's commit.
    st.Reset();
    auto clear = m_db.Prepare("DELETE FROM pvp_matches WHERE uid = ?1");
    clear.Bind(1, uid);
    clear.Run();
    b.leagueNum = leagueNum;
    b.match = m;
    b.startedAt = m_now;
    return b;
}

std::optional<PvpBattle> PvpBattles::Latest(const std::string& uid)
{
    // Ordered by id, since battles started with the same m_now would tie on started_at. The row
    // may be open or ended; the caller tells by endedAt.
    auto st = m_db.Prepare("SELECT id, league_num, enemy_uid, enemy_name, enemy_ground, enemy_rating, win_rating, "
                           "lose_rating, started_at, ended_at, victory, ground_after, rating_after, rating_change "
                           "FROM pvp_battles WHERE uid = ?1 ORDER BY id DESC LIMIT 1");
    st.Bind(1, uid);
    if (!st.Step())
        return std::nullopt;
    PvpBattle b;
    b.id = st.Int(0);
    b.leagueNum = st.Int(1);
    b.match.enemy = {st.Text(2), st.Text(3), st.Int(4), st.Int(5), IsBotUid(st.Text(2))};
    b.match.winRating = st.Int(6);
    b.match.loseRating = st.Int(7);
    b.startedAt = st.Int(8);
    // The two nullable columns are read separately because they tell three states apart: an open
    // battle has neither, one abandoned by Start has only ended_at, a finished one has both.
    if (!st.IsNull(9))
        b.endedAt = st.Int(9);
    if (!st.IsNull(10))
        b.victory = st.Int(10) != 0;
    b.groundAfter = st.IsNull(11) ? 0 : st.Int(11);
    b.ratingAfter = st.IsNull(12) ? 0 : st.Int(12);
    b.ratingChange = st.IsNull(13) ? 0 : st.Int(13);
    return b;
}

void PvpBattles::Finish(const PvpBattle& b)
{
    // The ended_at condition makes the first ending final. A second Finish, or one for an
    // abandoned battle, changes no row, and the caller is not told.
    auto st = m_db.Prepare("UPDATE pvp_battles SET ended_at = ?2, victory = ?3, ground_after = ?4, rating_after = ?5, "
                           "rating_change = ?6 WHERE id = ?1 AND ended_at IS NULL");
    // An unset victory is stored as a loss.
    st.Bind(1, b.id).Bind(2, m_now).Bind(3, b.victory.value_or(false) ? 1 : 0).Bind(4, b.groundAfter);
    st.Bind(5, b.ratingAfter).Bind(6, b.ratingChange);
    st.Run();
}

void PvpBattles::AddRecord(const std::string& uid, const PvpRecordRow& r)
{
    auto st = m_db.Prepare("INSERT INTO pvp_records(resultid, uid, enemy_uid, enemy_name, eground, erating, is_attack, "
                           "is_victory, can_match, at) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    // A row that comes without a resultId gets a random token; a given one is kept as it is.
    st.Bind(1, r.resultId.empty() ? SecureRandom::HexToken(8) : r.resultId).Bind(2, uid).Bind(3, r.enemyUid);
    st.Bind(4, r.enemyName).Bind(5, r.enemyGround).Bind(6, r.enemyRating).Bind(7, r.isAttack ? 1 : 0);
    st.Bind(8, r.isVictory ? 1 : 0).Bind(9, r.canMatch ? 1 : 0).Bind(10, m_now);
    st.Run();
}

std::vector<PvpRecordRow> PvpBattles::Records(const std::string& uid, int64_t limit)
{
    // rowid settles ties between records of the same second, putting the later insert first.
    auto st = m_db.Prepare("SELECT resultid, enemy_uid, enemy_name, eground, erating, is_attack, is_victory, "
                           "can_match, at FROM pvp_records WHERE uid = ?1 ORDER BY at DESC, rowid DESC LIMIT ?2");
    st.Bind(1, uid).Bind(2, limit);
    std::vector<PvpRecordRow> out;
    while (st.Step())
        out.push_back({st.Text(0), st.Text(1), st.Text(2), st.Int(3), st.Int(4), st.Int(5) != 0, st.Int(6) != 0,
                       st.Int(7) != 0, st.Int(8)});
    return out;
}

} // namespace backend

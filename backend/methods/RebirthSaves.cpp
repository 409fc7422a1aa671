/*
 * Stores each rebirth with its save and prunes the account's older ones in the same call. Add
 * inserts first, so the new row counts among those kept.
 */
#include "backend/methods/RebirthSaves.h"

#include "backend/Database.h"
#include "backend/TransferCodes.h"

namespace backend {

void RebirthSaves::Add(const RebirthRecord& r)
{
    auto st = m_db.Prepare(
        "INSERT INTO rebirths(uid, at, stage, reward, is_double, lev_buff_medal, max_reinforce, max_lev, data, ver)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    st.Bind(1, r.uid).Bind(2, r.at).Bind(3, r.stage).Bind(4, r.reward).Bind(5, int64_t{r.isDouble ? 1 : 0});
    st.Bind(6, r.levBuffMedal).Bind(7, r.maxReinforce).Bind(8, r.maxLev).Bind(9, r.data).Bind(10, r.ver);
    st.Run();

    // Selects all but the newest ?2 rows; in SQLite, LIMIT -1 means no limit. With ids 1 to 5 and
    // 3 kept, it yields 2 and 1.
    constexpr const char* OLD =
        "SELECT id FROM rebirths WHERE uid = ?1 ORDER BY id DESC LIMIT -1 OFFSET ?2";
    // The codes must go first: the subquery reads the rebirths rows, and once those are deleted it
    // would no longer find which codes belong to them.
    auto codes = m_db.Prepare(std::string("DELETE FROM codes WHERE kind = 'rebirth' AND rebirth_id IN (") + OLD + ")");
    codes.Bind(1, r.uid).Bind(2, TransferCodes::KEPT_REBIRTHS);
    codes.Run();
    auto saves = m_db.Prepare(std::string("DELETE FROM rebirths WHERE id IN (") + OLD + ")");
    saves.Bind(1, r.uid).Bind(2, TransferCodes::KEPT_REBIRTHS);
    saves.Run();
}

bool RebirthSaves::Any(const std::string& uid)
{
    auto st = m_db.Prepare("SELECT 1 FROM rebirths WHERE uid = ?1 LIMIT 1");
    st.Bind(1, uid);
    return st.Step();
}

} // namespace backend

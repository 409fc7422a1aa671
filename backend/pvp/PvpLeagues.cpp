/*
 * Runs the league calendar and pays out finished leagues. The row with the highest league_num is
 * the whole state: none means a fresh database, an empty closed_at means a league is open. Current
 * drives the cycle, closing an overdue league and inserting its successor, while Open and Close
 * are the manual steps. Close must come before Insert, because Insert reads the closing time of
 * the previous row to number the weeks.
 */
#include "backend/pvp/PvpLeagues.h"

#include "backend/Database.h"
#include "backend/Mail.h"
#include "backend/MailStore.h"
#include "backend/pvp/PvpPlayerStore.h"
#include "backend/pvp/PvpRules.h"

#include <limits>

namespace backend {

namespace {
constexpr int64_t TOKEN_HONOR = 3;

// Reads columns by position, so the order must match the SELECT in Latest. A NULL closed_at leaves
// closedAt empty, which the other methods take as "still open".
PvpLeague Read(const Statement& st)
{
    PvpLeague l;
    l.num = st.Int(0);
    l.firstLver = st.Int(1);
    l.startsAt = st.Int(2);
    l.endsAt = st.Int(3);
    if (!st.IsNull(4))
        l.closedAt = st.Int(4);
    return l;
}

void SendReward(MailStore& mails, const std::string& uid, int64_t type, int64_t lver, int64_t dia, int64_t honor)
{
    if (dia <= 0)
        return;
    MailDraft draft;
    draft.msgType = type;
    draft.lver = lver;
    draft.r0Token = Mail::TOKEN_DIAMOND;
    draft.r0Value = dia;
    if (honor > 0) {
        draft.r1Token = TOKEN_HONOR;
        draft.r1Value = honor;
    }
    mails.Send(uid, draft);
}
} // namespace

std::optional<PvpLeague> PvpLeagues::Latest()
{
    auto st = m_db.Prepare(
        "SELECT league_num, first_lver, starts_at, ends_at, closed_at FROM pvp_leagues ORDER BY league_num DESC LIMIT 1");
    if (!st.Step())
        return std::nullopt;
    return Read(st);
}

// Uses the same formula as Insert: 0 on an empty table, else the highest number plus one.
int64_t PvpLeagues::NextNumber()
{
    const auto latest = Latest();
    return latest ? latest->num + 1 : 0;
}

PvpLeague PvpLeagues::Insert(int64_t weeks)
{
    const auto latest = Latest();
    PvpLeague l;
    // With first week 10 and a previous league closed at week index 3, the new league has
    // firstLver 10 + 3 + 1 = 14.
    l.num = latest ? latest->num + 1 : 0;
    // The week numbers go on from the last week the previous league ran.
    if (latest)
        l.firstLver = latest->firstLver + latest->WeekIndex(latest->closedAt.value_or(m_now)) + 1;
    l.startsAt = m_now;
    // Zero or negative weeks still give a league of one week.
    l.endsAt = m_now + std::max<int64_t>(1, weeks) * PvpRules::WEEK_SECONDS;
    auto st = m_db.Prepare("INSERT INTO pvp_leagues(league_num, first_lver, starts_at, ends_at) VALUES(?1, ?2, ?3, ?4)");
    st.Bind(1, l.num).Bind(2, l.firstLver).Bind(3, l.startsAt).Bind(4, l.endsAt);
    st.Run();
    return l;
}

std::optional<PvpLeague> PvpLeagues::Current()
{
    std::optional<PvpLeague> latest = Latest();
    if (!latest)
        return Insert(PvpRules::DEFAULT_LEAGUE_WEEKS);
    if (latest->closedAt)
        return std::nullopt;
    if (m_now < latest->endsAt)
        return latest;
    // The successor gets the same length as the league that ran out.
    const int64_t weeks = latest->Weeks();
    Close();
    return Insert(weeks);
}

std::optional<PvpLeague> PvpLeagues::Open(int64_t weeks)
{
    const auto latest = Latest();
    if (latest && !latest->closedAt)
        return std::nullopt;
    return Insert(weeks);
}

std::optional<PvpLeague> PvpLeagues::Close()
{
    std::optional<PvpLeague> league = Latest();
    if (!league || league->closedAt)
        return std::nullopt;
    // A league noticed late is closed as of its planned end, so the idle time after it adds no
    // weeks.
    const int64_t closedAt = std::min(m_now, league->endsAt);
    const int64_t lastLver = league->Lver(closedAt);

    PvpPlayerStore players(m_db, m_catalogue, m_now);
    MailStore mails(m_db, m_now);
    // The full ranking is read before ResetStandings wipes it. Unplaced and banned players are not
    // in it, so they get neither mail nor a kept place.
    const std::vector<PvpPlayer> ranked = players.Ranked(std::nullopt, std::numeric_limits<int64_t>::max());
    for (size_t i = 0; i < ranked.size(); ++i) {
        const PvpPlayer& p = ranked[i];
        const auto place = static_cast<int64_t>(i + 1);
        SendReward(mails, p.uid, Mail::TYPE_WEEK_LEAGUE, lastLver, PvpRules::GroundRewardDia(p.ground),
                   PvpRules::GroundRewardHonor(p.ground));
        // Not a break: players below the top places still need their ground reward.
        if (place > PvpRules::TOP_COUNT)
            continue;
        SendReward(mails, p.uid, Mail::TYPE_LEAGUE_REWARD, league->num, PvpRules::TopReward(place), 0);
        auto keep = m_db.Prepare("INSERT INTO pvp_league_results(league_num, place, uid, uname, rating, ground, nation) "
                                 "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        keep.Bind(1, league->num).Bind(2, place).Bind(3, p.uid).Bind(4, p.name).Bind(5, p.rating).Bind(6, p.ground);
        keep.Bind(7, p.nation);
        keep.Run();
    }
    players.ResetStandings();
    // Kept matches hold stakes worked out from ratings that have just been reset.
    m_db.Prepare("DELETE FROM pvp_matches").Run();
    // Battles still open belong to the closed league: their ends are refused.
    auto endOpen = m_db.Prepare("UPDATE pvp_battles SET ended_at = ?1 WHERE ended_at IS NULL");
    endOpen.Bind(1, m_now);
    endOpen.Run();
    auto close = m_db.Prepare("UPDATE pvp_leagues SET closed_at = ?2 WHERE league_num = ?1");
    close.Bind(1, league->num).Bind(2, closedAt);
    close.Run();
    // Keeps the returned copy equal to the row just written.
    league->closedAt = closedAt;
    return league;
}

// A number without kept rows gives an empty list.
std::vector<PvpStanding> PvpLeagues::Results(int64_t leagueNum)
{
    auto st = m_db.Prepare("SELECT place, uid, uname, rating, ground, nation FROM pvp_league_results "
                           "WHERE league_num = ?1 ORDER BY place");
    st.Bind(1, leagueNum);
    std::vector<PvpStanding> out;
    while (st.Step())
        out.push_back({st.Int(0), st.Text(1), st.Text(2), st.Int(3), st.Int(4), st.Text(5)});
    return out;
}

} // namespace backend

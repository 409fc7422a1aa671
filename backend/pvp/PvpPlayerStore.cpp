/*
 * Maps rows of pvp_players to PvpPlayer and keeps the ticket arithmetic. Tickets are not refilled
 * by a timer: Find works out what has come due since the stored time and changes only the copy in
 * memory. TakeTicket and FillTickets also work on that copy, so a caller must Save it to keep the
 * result. Ranked and Near return rows as stored, without the refill.
 */
#include "backend/pvp/PvpPlayerStore.h"

#include "backend/Database.h"
#include "backend/pvp/PvpRules.h"

#include <algorithm>

namespace backend {

namespace {
// The order is the contract with Read, which goes by position. The queries must name the tables p
// and a; the coalesce covers a player without an account row.
constexpr const char* COLUMNS =
    "p.uid, p.ground, p.rating, p.nation, p.minions, p.relics, p.magics, p.max_reinforce, p.num_shop, p.tickets, "
    "p.next_ticket_at, p.win_atk, p.lose_atk, p.win_def, p.lose_def, p.uploaded_at, coalesce(a.nickname, '')";

PvpPlayer Read(const Statement& st)
{
    PvpPlayer p;
    p.uid = st.Text(0);
    p.ground = st.Int(1);
    p.rating = st.Int(2);
    p.nation = st.Text(3);
    p.minions = st.Text(4);
    p.relics = st.Text(5);
    p.magics = st.Text(6);
    p.maxReinforce = st.Int(7);
    p.numShop = st.Text(8);
    p.tickets = st.Int(9);
    p.nextTicketAt = st.Int(10);
    p.winAtk = st.Int(11);
    p.loseAtk = st.Int(12);
    p.winDef = st.Int(13);
    p.loseDef = st.Int(14);
    p.uploadedAt = st.Int(15);
    p.name = st.Text(16);
    return p;
}
} // namespace

std::optional<PvpPlayer> PvpPlayerStore::Find(const std::string& uid)
{
    auto st = m_db.Prepare(std::string("SELECT ") + COLUMNS + " FROM pvp_players p LEFT JOIN accounts a ON a.uid = p.uid WHERE p.uid = ?1");
    st.Bind(1, uid);
    if (!st.Step())
        return std::nullopt;
    PvpPlayer p = Read(st);
    Refill(p);
    return p;
}

// Builds the row in memory only. Ground stays 0, and nextTicketAt stays 0 because the tickets are
// full.
PvpPlayer PvpPlayerStore::Fresh(const std::string& uid) const
{
    PvpPlayer p;
    p.uid = uid;
    p.rating = PvpRules::START_RATING;
    p.tickets = m_catalogue.ticketCap;
    p.uploadedAt = m_now;
    return p;
}

// Inserts or overwrites every column by uid, so a stale copy would undo newer changes. The name
// belongs to the account and is not written.
void PvpPlayerStore::Save(const PvpPlayer& p)
{
    auto st = m_db.Prepare(
        "INSERT INTO pvp_players(uid, ground, rating, nation, minions, relics, magics, max_reinforce, num_shop, "
        "tickets, next_ticket_at, win_atk, lose_atk, win_def, lose_def, uploaded_at) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16) "
        "ON CONFLICT(uid) DO UPDATE SET ground = ?2, rating = ?3, nation = ?4, minions = ?5, relics = ?6, "
        "magics = ?7, max_reinforce = ?8, num_shop = ?9, tickets = ?10, next_ticket_at = ?11, win_atk = ?12, "
        "lose_atk = ?13, win_def = ?14, lose_def = ?15, uploaded_at = ?16");
    st.Bind(1, p.uid).Bind(2, p.ground).Bind(3, p.rating).Bind(4, p.nation).Bind(5, p.minions).Bind(6, p.relics);
    st.Bind(7, p.magics).Bind(8, p.maxReinforce).Bind(9, p.numShop).Bind(10, p.tickets).Bind(11, p.nextTicketAt);
    st.Bind(12, p.winAtk).Bind(13, p.loseAtk).Bind(14, p.winDef).Bind(15, p.loseDef).Bind(16, p.uploadedAt);
    st.Run();
}

void PvpPlayerStore::Refill(PvpPlayer& p) const
{
    const int64_t cap = m_catalogue.ticketCap;
    // At least 1, as the period is a divisor below.
    const int64_t period = std::max<int64_t>(1, m_catalogue.ticketRefillSeconds);
    if (p.tickets >= cap) {
        p.nextTicketAt = 0;
        return;
    }
    // Below the cap with no time set, a full period starts now.
    if (p.nextTicketAt <= 0)
        p.nextTicketAt = m_now + period;
    if (m_now < p.nextTicketAt)
        return;
    // One ticket for the time reached plus one for each full period since. With period 600, next
    // at 1000 and now 1700, that is 1 + 700 / 600 = 2, and the next comes at 2200, so the 100
    // seconds already waited still count.
    const int64_t gained = 1 + (m_now - p.nextTicketAt) / period;
    p.tickets = std::min(cap, p.tickets + gained);
    p.nextTicketAt = p.tickets >= cap ? 0 : p.nextTicketAt + gained * period;
}

int64_t PvpPlayerStore::RemainTime(const PvpPlayer& p) const
{
    if (p.tickets >= m_catalogue.ticketCap || p.nextTicketAt <= 0)
        return 0;
    return std::max<int64_t>(0, p.nextTicketAt - m_now);
}

// When already below the cap, the running countdown is left alone, so spending another ticket does
// not delay the next one.
bool PvpPlayerStore::TakeTicket(PvpPlayer& p) const
{
    if (p.tickets <= 0)
        return false;
    // The refill period starts when the count drops below the cap.
    if (p.tickets >= m_catalogue.ticketCap)
        p.nextTicketAt = m_now + m_catalogue.ticketRefillSeconds;
    --p.tickets;
    return true;
}

void PvpPlayerStore::FillTickets(PvpPlayer& p) const
{
    p.tickets = m_catalogue.ticketCap;
    p.nextTicketAt = 0;
}

// No ground is bound as -1, which switches the ground filter off. Equal ratings go to the earlier
// upload, then to the smaller uid, so places are the same on each read.
std::vector<PvpPlayer> PvpPlayerStore::Ranked(std::optional<int64_t> ground, int64_t limit)
{
    auto st = m_db.Prepare(std::string("SELECT ") + COLUMNS +
                           " FROM pvp_players p JOIN accounts a ON a.uid = p.uid"
                           " WHERE a.banned = 0 AND p.ground > 0 AND (?1 < 0 OR p.ground = ?1)"
                           " ORDER BY p.rating DESC, p.uploaded_at ASC, p.uid ASC LIMIT ?2");
    st.Bind(1, ground.value_or(-1)).Bind(2, limit);
    std::vector<PvpPlayer> out;
    while (st.Step())
        out.push_back(Read(st));
    return out;
}

// Bounds are inclusive: rating 1000 with window 200 takes 800 to 1200. A minions value of '[]'
// means no deck to fight. Unplaced players do qualify, and at equal distance the latest upload
// comes first.
std::vector<PvpPlayer> PvpPlayerStore::Near(const std::string& uid, int64_t rating, int64_t window, int64_t limit)
{
    auto st = m_db.Prepare(std::string("SELECT ") + COLUMNS +
                           " FROM pvp_players p JOIN accounts a ON a.uid = p.uid"
                           " WHERE a.banned = 0 AND p.uid <> ?1 AND p.minions <> '[]'"
                           " AND p.rating BETWEEN ?2 - ?3 AND ?2 + ?3"
                           " ORDER BY abs(p.rating - ?2) ASC, p.uploaded_at DESC, p.uid ASC LIMIT ?4");
    st.Bind(1, uid).Bind(2, rating).Bind(3, window).Bind(4, limit);
    std::vector<PvpPlayer> out;
    while (st.Step())
        out.push_back(Read(st));
    return out;
}

// Touches every row, banned accounts included, but leaves decks, tickets and num_shop alone.
// Rankings needed from the old league must be read first.
void PvpPlayerStore::ResetStandings()
{
    auto st = m_db.Prepare("UPDATE pvp_players SET ground = 0, rating = ?1, win_atk = 0, lose_atk = 0, "
                           "win_def = 0, lose_def = 0");
    st.Bind(1, PvpRules::START_RATING);
    st.Run();
}

} // namespace backend

/*
 * Turns drafts into rows of the mails table, lists the ones an account may still take, and marks
 * them taken. Sending builds a Mail with FromDraft() and writes it with Insert(); Untaken() and
 * Take() select the same columns and rebuild the Mail with Read(). The store compares expiry with
 * the one time it was constructed with, so it suits a single request rather than a long life.
 */
#include "backend/MailStore.h"

#include "backend/Database.h"
#include "backend/SecureRandom.h"

namespace backend {

namespace {
// Read() fetches these by position, so a change of order or a new column here must be matched
// there.
constexpr const char* COLUMNS =
    "msgid, uid, msg_type, lver, title, txt, r0_token, r0_value, r1_token, r1_value, ctime, expires_at, taken_at";

Mail Read(const Statement& st)
{
    Mail m;
    m.msgid = st.Text(0);
    m.uid = st.Text(1);
    m.msgType = st.Int(2);
    m.lver = st.Int(3);
    m.title = st.Text(4);
    m.txt = st.Text(5);
    m.r0Token = st.Int(6);
    m.r0Value = st.Int(7);
    m.r1Token = st.Int(8);
    m.r1Value = st.Int(9);
    m.ctime = st.Int(10);
    // NULL means the mail never expires; Int() alone could not tell that from a stored time, so
    // the optional stays empty.
    if (!st.IsNull(11))
        m.expiresAt = st.Int(11);
    if (!st.IsNull(12))
        m.takenAt = st.Int(12);
    return m;
}

Mail FromDraft(const std::string& uid, const MailDraft& d, int64_t now)
{
    Mail m;
    // Drawn anew for each mail, so a mail sent to all accounts has a different msgid in each row.
    m.msgid = SecureRandom::HexToken(16);
    m.uid = uid;
    m.msgType = d.msgType;
    m.lver = d.lver;
    m.title = d.title;
    m.txt = d.txt;
    m.r0Token = d.r0Token;
    m.r0Value = d.r0Value;
    m.r1Token = d.r1Token;
    m.r1Value = d.r1Value;
    m.ctime = now;
    // Sent at 1000 with a lifetime of 60, a mail expires at 1060: it is still offered at 1059 but
    // no longer at 1060, since the queries ask for expires_at > now.
    if (d.lifetimeSeconds)
        m.expiresAt = now + *d.lifetimeSeconds;
    return m;
}
} // namespace

void MailStore::Insert(const Mail& m)
{
    // taken_at is left out and so starts as NULL, which is what marks a mail as untaken.
    auto st = m_db.Prepare(
        "INSERT INTO mails(msgid, uid, msg_type, lver, title, txt, r0_token, r0_value, r1_token, r1_value, ctime,"
        " expires_at) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    st.Bind(1, m.msgid).Bind(2, m.uid).Bind(3, m.msgType).Bind(4, m.lver).Bind(5, m.title).Bind(6, m.txt);
    st.Bind(7, m.r0Token).Bind(8, m.r0Value).Bind(9, m.r1Token).Bind(10, m.r1Value).Bind(11, m.ctime);
    if (m.expiresAt)
        st.Bind(12, *m.expiresAt);
    else
        st.BindNull(12);
    st.Run();
}

std::string MailStore::Send(const std::string& uid, const MailDraft& draft)
{
    const Mail mail = FromDraft(uid, draft, m_now);
    Insert(mail);
    return mail.msgid;
}

int64_t MailStore::SendToAll(const MailDraft& draft)
{
    std::vector<std::string> uids;
    auto st = m_db.Prepare("SELECT uid FROM accounts WHERE banned = 0 ORDER BY created_at, uid");
    // All uids are collected before the first insert, so the accounts are not being read while
    // mails are written.
    while (st.Step())
        uids.push_back(st.Text(0));
    for (const auto& uid : uids)
        Insert(FromDraft(uid, draft, m_now));
    return static_cast<int64_t>(uids.size());
}

std::vector<Mail> MailStore::Untaken(const std::string& uid)
{
    // Mails created in the same second keep their insertion order through rowid.
    auto st = m_db.Prepare(std::string("SELECT ") + COLUMNS +
                           " FROM mails WHERE uid = ?1 AND taken_at IS NULL AND (expires_at IS NULL OR expires_at > ?2)"
                           " ORDER BY ctime, rowid LIMIT ?3");
    st.Bind(1, uid).Bind(2, m_now).Bind(3, MAX_LISTED);
    std::vector<Mail> mails;
    while (st.Step())
        mails.push_back(Read(st));
    return mails;
}

std::optional<Mail> MailStore::Take(const std::string& uid, const std::string& msgid)
{
    // One statement both tests and marks, so a second take of the same mail
    // (a repeat, or another device) finds nothing to change.
    auto st = m_db.Prepare(std::string("UPDATE mails SET taken_at = ?3 WHERE msgid = ?1 AND uid = ?2"
                                       " AND taken_at IS NULL AND (expires_at IS NULL OR expires_at > ?3) RETURNING ") +
                           COLUMNS);
    st.Bind(1, msgid).Bind(2, uid).Bind(3, m_now);
    if (!st.Step())
        return std::nullopt;
    // RETURNING yields the row after the update, so takenAt already holds the current time.
    Mail mail = Read(st);
    while (st.Step()) {
    }
    return mail;
}

nlohmann::json MailStore::ToJson(const Mail& m)
{
    return {{"msgid", m.msgid},     {"title", m.title},       {"txt", m.txt},           {"r0_token", m.r0Token},
            {"r0_value", m.r0Value}, {"r1_token", m.r1Token}, {"r1_value", m.r1Value}, {"ctime", m.ctime},
            {"msg_type", m.msgType}, {"lver", m.lver}};
}

nlohmann::json MailStore::ListJson(const std::vector<Mail>& mails)
{
    // Made an array explicitly, so that no mails gives [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& m : mails)
        list.push_back(ToJson(m));
    return list;
}

} // namespace backend

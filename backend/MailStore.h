#pragma once
// Reads and writes `mails`. Every call runs inside the caller's transaction.
#include "backend/Mail.h"
#include "backend/MailDraft.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Database;

class MailStore {
public:
    // At most this many mails are offered at once, oldest first.
    static constexpr int64_t MAX_LISTED = 100;
    static constexpr size_t MAX_MSGID_BYTES = 64;

    MailStore(Database& db, int64_t now) : m_db(db), m_now(now) {}

    // Stores a checked draft for one account; returns the new msgid.
    std::string Send(const std::string& uid, const MailDraft& draft);
    // The same mail to every account that is not banned; the count sent.
    int64_t SendToAll(const MailDraft& draft);
    // The account's mails not taken and not expired, oldest first.
    std::vector<Mail> Untaken(const std::string& uid);
    // Marks the account's mail taken, if it is that account's, untaken and
    // not expired; the mail as it was, or nothing. A mail is taken once only.
    std::optional<Mail> Take(const std::string& uid, const std::string& msgid);

    // A mail item of a reply: "msgid", "title" and "txt" as texts, the rest
    // as numbers.
    static nlohmann::json ToJson(const Mail& mail);
    static nlohmann::json ListJson(const std::vector<Mail>& mails);

private:
    void Insert(const Mail& mail);

    Database& m_db;
    int64_t m_now;
};

} // namespace backend

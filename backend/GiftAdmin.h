#pragma once
// The administrator's side of mail and coupons, for `zubackend admin`: it
// opens the backend's database file on a connection of its own (a running
// server keeps serving) and makes each change in one transaction.
#include "backend/MailDraft.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace backend {

class Database;

struct AdminOutcome {
    bool ok = false;
    // How many mails were sent; or what was wrong.
    int64_t count = 0;
    std::string problem;
};

class GiftAdmin {
public:
    // `now`: the clock in Unix UTC seconds; the system clock when empty.
    explicit GiftAdmin(const std::string& databasePath, std::function<int64_t()> now = {});
    ~GiftAdmin();
    GiftAdmin(const GiftAdmin&) = delete;
    GiftAdmin& operator=(const GiftAdmin&) = delete;

    AdminOutcome SendMail(const std::string& uid, const MailDraft& draft);
    AdminOutcome SendMailToAll(const MailDraft& draft);
    AdminOutcome CreateCoupon(const std::string& code, int64_t token, int64_t value,
                              std::optional<int64_t> lifetimeSeconds, bool globalOnce);

private:
    std::unique_ptr<Database> m_db;
    std::function<int64_t()> m_now;
};

} // namespace backend

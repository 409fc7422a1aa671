/*
 * Checks an administrator's mail or coupon, then writes it through a short-lived store on this
 * object's own database connection. Input is checked before a transaction opens, and a refusal
 * found inside one returns before Commit(). Each operation reads the clock once, so mails sent
 * together share one creation time.
 */
#include "backend/GiftAdmin.h"

#include "backend/AccountStore.h"
#include "backend/CouponStore.h"
#include "backend/Database.h"
#include "backend/MailStore.h"
#include "backend/Transaction.h"

#include <chrono>

namespace backend {

namespace {
int64_t SystemNow()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

AdminOutcome Refused(std::string problem) { return {false, 0, std::move(problem)}; }
} // namespace

GiftAdmin::GiftAdmin(const std::string& databasePath, std::function<int64_t()> now)
    : m_db(std::make_unique<Database>(databasePath)), m_now(now ? std::move(now) : SystemNow)
{
}

// Defined here, where Database is a complete type, because unique_ptr needs that to delete it.
GiftAdmin::~GiftAdmin() = default;

AdminOutcome GiftAdmin::SendMail(const std::string& uid, const MailDraft& draft)
{
    if (std::string problem = draft.Problem(); !problem.empty())
        return Refused(std::move(problem));
    // Opened before the lookup, so that finding the account and storing its mail belong to one
    // transaction.
    Transaction tx(*m_db);
    if (!AccountStore(*m_db).Find(uid))
        return Refused("no such account");
    MailStore(*m_db, m_now()).Send(uid, draft);
    tx.Commit();
    return {true, 1, {}};
}

AdminOutcome GiftAdmin::SendMailToAll(const MailDraft& draft)
{
    if (std::string problem = draft.Problem(); !problem.empty())
        return Refused(std::move(problem));
    Transaction tx(*m_db);
    // With no account to send to, this still succeeds, with a count of 0.
    const int64_t sent = MailStore(*m_db, m_now()).SendToAll(draft);
    tx.Commit();
    return {true, sent, {}};
}

AdminOutcome GiftAdmin::CreateCoupon(const std::string& code, int64_t token, int64_t value,
                                     std::optional<int64_t> lifetimeSeconds, bool globalOnce)
{
    if (std::string problem = CouponStore::Problem(code, token, value, lifetimeSeconds); !problem.empty())
        return Refused(std::move(problem));
    Transaction tx(*m_db);
    if (!CouponStore(*m_db, m_now()).Create(code, token, value, lifetimeSeconds, globalOnce))
        return Refused("that code exists already");
    tx.Commit();
    return {true, 1, {}};
}

} // namespace backend

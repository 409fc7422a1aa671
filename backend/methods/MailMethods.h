#pragma once
// The mail requests of "zaff_start_new": "get_msg" lists the caller's
// mails, "take_msg" takes some of them. Taking pays each mail once: only the
// caller's own untaken mails are taken, each in one statement, and their dia
// are granted at once (PrepaidDia), so the client's later "add_dia" only
// confirms them.
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class MethodRegistry;

class MailMethods {
public:
    // At most this many ids are taken per request (the client lists at most
    // MailStore::MAX_LISTED).
    static constexpr size_t MAX_TAKE_IDS = 200;
    static constexpr size_t MAX_MSGIDS_BYTES = 16384;

    static void Register(MethodRegistry& registry);
    static nlohmann::json GetMsg(RequestContext& ctx);
    static nlohmann::json TakeMsg(RequestContext& ctx);
};

} // namespace backend

#pragma once
// The dispatch table: (function, "method") to a handler and the checks the
// core makes before calling it. Each group of requests registers its own
// methods, so a new group leaves the core alone.
#include "backend/RequestContext.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace backend {

enum class MethodAccess {
    // No account check (registration).
    OPEN,
    // "uid" must name an account that is not banned.
    ACCOUNT,
    // As ACCOUNT, and "did" must be the device the account is bound to.
    ACCOUNT_ON_DEVICE,
};

struct MethodEntry {
    // The method the reply names (the client's handler), e.g. "startstart".
    std::string replyMethod;
    MethodAccess access = MethodAccess::ACCOUNT;
    std::function<nlohmann::json(RequestContext&)> handler;
    // Usually writes nothing: first tried on a reading connection beside the
    // writer, without the writer's lock; a write there sends the request on
    // to the writer.
    bool readsFirst = false;
    // Issues the account's secret when it has none: the one request an
    // account without a secret accepts, from its bound device.
    bool issuesSecret = false;
};

class MethodRegistry {
public:
    static constexpr const char* START_NEW = "zaff_start_new";
    static constexpr const char* PVP_NEW = "zaff_pvp_new";
    static constexpr const char* COUPON = "zaff_coupon";
    static constexpr const char* SAVELOAD = "zaff_saveload";

    // Knows the four functions, with no methods yet.
    MethodRegistry();

    void Add(const std::string& function, const std::string& method, MethodEntry entry);
    bool HasFunction(const std::string& function) const;
    const MethodEntry* Find(const std::string& function, const std::string& method) const;

private:
    std::set<std::string> m_functions;
    std::map<std::pair<std::string, std::string>, MethodEntry> m_entries;
};

} // namespace backend

#pragma once
// The common road of the three code lookups ("load", "load_rebirth",
// "load_used"): the client's attempt limit, then a live code of the wanted
// kind. Every failure counts against the client, except for the code's
// holder: the account the code belongs to, or the device that loaded it,
// proven by the account secret it presents. While many lookups fail, a
// failure's reply is delayed; a hit never is.
#include "backend/RequestContext.h"
#include "backend/TransferCodes.h"

#include <optional>
#include <string>

namespace backend {

struct LookupOutcome {
    std::optional<CodeRecord> record;
    // Set when there is no record: "too_many_attempts", "bad_request",
    // "not_exist_code", "code_used" or "code_expired".
    std::string errorCode;
};

class TransferLookup {
public:
    static constexpr size_t MAX_CODE_BYTES = 64;

    // Without `kind` both kinds are found (the caller tells them apart).
    static LookupOutcome Find(RequestContext& ctx, const std::string& client, std::optional<CodeKind> kind);
    static bool FromHolder(RequestContext& ctx, const CodeRecord& record);
    // True when the caller's secret is the one that ran "load" for the code.
    static bool FromLoadingDevice(const RequestContext& ctx, const CodeRecord& record);
    // The limit's client for a caller that names no device: the account
    // its secret belongs to; nothing without a known secret.
    static std::optional<std::string> CallerAccount(RequestContext& ctx);
    // Counts a failure found after the lookup (the record exists but does
    // not serve this caller), as Find counts its own.
    static void CountFailure(RequestContext& ctx, const std::string& client, const CodeRecord& record);
    // {"method", "result": 0, "errorCode"}: the save-transfer failure form.
    static nlohmann::json Failure(const std::string& replyMethod, const std::string& errorCode);
};

} // namespace backend

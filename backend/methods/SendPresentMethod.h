#pragma once
// "send_present_kk": a present of dia to a KakaoTalk friend. The amount is
// the server's; one present per friend a day. The protocol names the friend
// only by Kakao id, which no account carries, so the present is kept (and
// written to the dia ledger) for the friend without crediting anyone yet;
// the sender's balance is untouched.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "backend/RequestContext.h"

namespace backend {

class MethodRegistry;

class SendPresentMethod {
public:
    static constexpr int64_t PRESENT_DIA = 50;
    static constexpr int64_t PRESENT_INTERVAL_SECONDS = 86400;
    static constexpr size_t MAX_KAKAO_ID_DIGITS = 20;
    static constexpr size_t MAX_KAKAO_NAME_BYTES = 100;

    static void Register(MethodRegistry& registry);
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend

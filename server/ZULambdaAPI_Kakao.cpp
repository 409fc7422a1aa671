// Kakao requests: "send_present_kk".
#include "server/ZULambdaAPI.h"

#include <spdlog/spdlog.h>

#include "state/ZULocalUser.h"

// Names the sender by the locally held Kakao name and the receiver by a 64-bit Kakao id, logs a
// redacted copy and sends the request through CallLambda.
bool ZULambdaAPI::CallSendPresent_KK(int64_t friend_kakao_id)
{
    Json req = NewRequest("send_present_kk");
    req["kakao_name"] = ZULocalUser::GetKakaoName();
    req["present_kakao_id"] = friend_kakao_id;
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    spdlog::debug("--------- CallSendPresent_KK : {}", engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}

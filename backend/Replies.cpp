/*
 * Builds the JSON objects sent back when a request is turned down. Each has "result" 0, and the
 * other keys tell the client which case it met.
 */
#include "backend/Replies.h"

namespace backend {

nlohmann::json Replies::Error(const std::string& errorCode, const std::string& message)
{
    // The outer braces become a JSON object because every inner pair starts with a string;
    // nlohmann would otherwise make an array.
    return {{"result", 0}, {"error_code", errorCode}, {"errorMessage", message}};
}

nlohmann::json Replies::Refused(const std::string& replyMethod, const std::string& errorCode)
{
    return {{"method", replyMethod}, {"result", 0}, {"error_code", errorCode}};
}

nlohmann::json Replies::ServerRepair(const std::string& replyMethod)
{
    return {{"method", replyMethod}, {"result", 0}, {"server_repair", true}};
}

nlohmann::json Replies::Blocked(const std::string& replyMethod)
{
    return {{"method", replyMethod}, {"result", 0}, {"error_code", "block"}};
}

nlohmann::json Replies::NotMatchingDid(const std::string& boundModel)
{
    return {{"method", "not_matching_did"}, {"result", 0}, {"dmodel", boundModel}};
}

nlohmann::json Replies::NoUser() { return {{"result", 0}, {"error_code", "no_user"}}; }

} // namespace backend

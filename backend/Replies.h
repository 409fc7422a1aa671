#pragma once
// The reply shapes every function may answer with, whatever the method.
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

class Replies {
public:
    // The backend's own error form: no "method", so the client takes its
    // unknown-method path. Used for unreadable requests, unknown methods and
    // functions, and internal failures.
    static nlohmann::json Error(const std::string& errorCode, const std::string& message);
    // A request the method understood but refuses (bad fields, wrong price).
    static nlohmann::json Refused(const std::string& replyMethod, const std::string& errorCode);
    static nlohmann::json ServerRepair(const std::string& replyMethod);
    static nlohmann::json Blocked(const std::string& replyMethod);
    static nlohmann::json NotMatchingDid(const std::string& boundModel);
    static nlohmann::json NoUser();
};

} // namespace backend

#pragma once
#include "backend/Account.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace backend {

class Database;

// What a method handler gets: the request, the database inside the request's
// transaction, the server's clock, and the caller's account when the method's
// access rule loaded it.
struct RequestContext {
    Database& db;
    const nlohmann::json& request;
    std::string function;
    std::string method;
    int64_t now = 0;
    std::optional<Account> account;
};

} // namespace backend

#pragma once
#include "backend/Account.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace backend {

class Database;
class GameDataFile;

// What a method handler gets: the request, the database inside the request's
// transaction, the server's clock, the caller's account when the method's
// access rule loaded it, and the account secret the caller presented.
struct RequestContext {
    Database& db;
    const nlohmann::json& request;
    std::string function;
    std::string method;
    int64_t now = 0;
    std::optional<Account> account;
    std::string presentedSecret;
    // Set by a handler that gives the caller a new account secret; it goes
    // back outside the reply's JSON.
    std::string issuedSecret;
    // The game's static data, for the requests priced from it.
    const GameDataFile* data = nullptr;
};

} // namespace backend

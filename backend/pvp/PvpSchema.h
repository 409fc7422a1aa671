#pragma once
// The league's tables: players' rows with their uploaded decks, the current
// match of each player, started battles with the outcome they were given,
// battle records, the league calendar and the final top 100 of closed
// leagues.
namespace backend {

class Database;

class PvpSchema {
public:
    static void Apply(Database& db);
};

} // namespace backend

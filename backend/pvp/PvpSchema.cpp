/*
 * Creates the PVP tables and indexes in one script. Players, matches, battles, records, leagues
 * and kept results are tied together only by uid and league_num values; no foreign keys are
 * declared, so the code that writes them has to keep them consistent.
 */
#include "backend/pvp/PvpSchema.h"

#include "backend/Database.h"

namespace backend {

// Can be run again on an existing database, but IF NOT EXISTS leaves a table as it is: a column
// added here does not reach a table that already exists. The uid key of pvp_matches allows one
// current match per player. A NULL closed_at marks the open league, and no constraint limits how
// many there are; PvpLeagues sees to that. The key of pvp_league_results allows one player per
// place, so keeping the same league twice would fail.
void PvpSchema::Apply(Database& db)
{
    // next_ticket_at is 0 while the tickets are full. A battle's victory and
    // the values after it stay NULL until its end is taken.
    db.Exec(R"sql(
CREATE TABLE IF NOT EXISTS pvp_players(
  uid TEXT PRIMARY KEY,
  ground INTEGER NOT NULL,
  rating INTEGER NOT NULL,
  nation TEXT NOT NULL,
  minions TEXT NOT NULL,
  relics TEXT NOT NULL,
  magics TEXT NOT NULL,
  max_reinforce INTEGER NOT NULL,
  num_shop TEXT NOT NULL,
  tickets INTEGER NOT NULL,
  next_ticket_at INTEGER NOT NULL,
  win_atk INTEGER NOT NULL DEFAULT 0,
  lose_atk INTEGER NOT NULL DEFAULT 0,
  win_def INTEGER NOT NULL DEFAULT 0,
  lose_def INTEGER NOT NULL DEFAULT 0,
  uploaded_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS pvp_players_rating ON pvp_players(rating);
CREATE TABLE IF NOT EXISTS pvp_matches(
  uid TEXT PRIMARY KEY,
  enemy_uid TEXT NOT NULL,
  enemy_name TEXT NOT NULL,
  enemy_ground INTEGER NOT NULL,
  enemy_rating INTEGER NOT NULL,
  win_rating INTEGER NOT NULL,
  lose_rating INTEGER NOT NULL,
  matched_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS pvp_battles(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uid TEXT NOT NULL,
  league_num INTEGER NOT NULL,
  enemy_uid TEXT NOT NULL,
  enemy_name TEXT NOT NULL,
  enemy_ground INTEGER NOT NULL,
  enemy_rating INTEGER NOT NULL,
  win_rating INTEGER NOT NULL,
  lose_rating INTEGER NOT NULL,
  started_at INTEGER NOT NULL,
  ended_at INTEGER,
  victory INTEGER,
  ground_after INTEGER,
  rating_after INTEGER,
  rating_change INTEGER
);
CREATE INDEX IF NOT EXISTS pvp_battles_uid ON pvp_battles(uid, id);
CREATE TABLE IF NOT EXISTS pvp_records(
  resultid TEXT PRIMARY KEY,
  uid TEXT NOT NULL,
  enemy_uid TEXT NOT NULL,
  enemy_name TEXT NOT NULL,
  eground INTEGER NOT NULL,
  erating INTEGER NOT NULL,
  is_attack INTEGER NOT NULL,
  is_victory INTEGER NOT NULL,
  can_match INTEGER NOT NULL,
  at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS pvp_records_uid_at ON pvp_records(uid, at);
CREATE TABLE IF NOT EXISTS pvp_leagues(
  league_num INTEGER PRIMARY KEY,
  first_lver INTEGER NOT NULL,
  starts_at INTEGER NOT NULL,
  ends_at INTEGER NOT NULL,
  closed_at INTEGER
);
CREATE TABLE IF NOT EXISTS pvp_league_results(
  league_num INTEGER NOT NULL,
  place INTEGER NOT NULL,
  uid TEXT NOT NULL,
  uname TEXT NOT NULL,
  rating INTEGER NOT NULL,
  ground INTEGER NOT NULL,
  nation TEXT NOT NULL,
  PRIMARY KEY(league_num, place)
);
)sql");
}

} // namespace backend

#include "backend/Schema.h"

#include "backend/Database.h"

namespace backend {

void Schema::Apply(Database& db)
{
    // codes holds only the SHA-256 of each transfer or rebirth code.
    // nickname_key is the case-folded chosen name, unique; it stays NULL for
    // the default name every new account starts with.
    db.Exec(R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  uid TEXT PRIMARY KEY,
  nickname TEXT NOT NULL,
  nickname_key TEXT UNIQUE,
  did TEXT NOT NULL,
  dmodel TEXT NOT NULL DEFAULT '',
  platform TEXT NOT NULL DEFAULT '',
  platform_id TEXT,
  nation TEXT NOT NULL DEFAULT '00',
  major_ver INTEGER NOT NULL DEFAULT 0,
  minor_ver INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL,
  last_seen INTEGER NOT NULL,
  banned INTEGER NOT NULL DEFAULT 0,
  server_dia INTEGER NOT NULL,
  t_shop_m INTEGER NOT NULL,
  shop_m_refill_end INTEGER NOT NULL,
  t_shop_r INTEGER NOT NULL,
  shop_r_refill_end INTEGER NOT NULL,
  gear_slots_mask INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS dia_ledger(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uid TEXT NOT NULL,
  at INTEGER NOT NULL,
  method TEXT NOT NULL,
  use_dia INTEGER NOT NULL,
  add_dia INTEGER NOT NULL,
  dum_dia INTEGER NOT NULL,
  accepted_dum INTEGER NOT NULL,
  dia_trace TEXT NOT NULL,
  client_dia INTEGER NOT NULL,
  result INTEGER NOT NULL,
  server_dia_after INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS dia_ledger_uid_at ON dia_ledger(uid, at);
CREATE TABLE IF NOT EXISTS codes(
  code_hash TEXT PRIMARY KEY,
  kind TEXT NOT NULL,
  uid TEXT NOT NULL,
  data TEXT NOT NULL,
  ver INTEGER NOT NULL,
  created_at INTEGER NOT NULL,
  expires_at INTEGER NOT NULL,
  used_at INTEGER,
  pending_did TEXT,
  pending_dmodel TEXT,
  rebirth_id INTEGER
);
CREATE INDEX IF NOT EXISTS codes_uid ON codes(uid, kind);
CREATE TABLE IF NOT EXISTS rebirths(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uid TEXT NOT NULL,
  at INTEGER NOT NULL,
  stage INTEGER NOT NULL,
  reward INTEGER NOT NULL,
  is_double INTEGER NOT NULL,
  lev_buff_medal INTEGER NOT NULL,
  max_reinforce INTEGER NOT NULL,
  max_lev INTEGER NOT NULL,
  data TEXT NOT NULL,
  ver INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS rebirths_uid ON rebirths(uid, id);
CREATE TABLE IF NOT EXISTS code_attempts(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  client TEXT NOT NULL,
  at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS code_attempts_client_at ON code_attempts(client, at);
CREATE TABLE IF NOT EXISTS settings(
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)sql");
}

} // namespace backend

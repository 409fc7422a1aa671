#include "backend/Schema.h"

#include "backend/Database.h"

namespace backend {

void Schema::Apply(Database& db)
{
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
CREATE TABLE IF NOT EXISTS settings(
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)sql");
}

} // namespace backend

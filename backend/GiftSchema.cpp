#include "backend/GiftSchema.h"

#include "backend/Database.h"

namespace backend {

void GiftSchema::Apply(Database& db)
{
    // A mail's msgid is random, so ids cannot be guessed across accounts; a
    // mail is taken at most once (taken_at set). Coupons are kept as the
    // SHA-256 of their code; coupon_uses holds one row per account and coupon.
    // dia_credits are dia already added to server_dia by the causing request;
    // the confirming dia request consumes the row, so a lost or repeated
    // confirmation neither loses nor doubles them.
    db.Exec(R"sql(
CREATE TABLE IF NOT EXISTS mails(
  msgid TEXT PRIMARY KEY,
  uid TEXT NOT NULL,
  msg_type INTEGER NOT NULL,
  lver INTEGER NOT NULL,
  title TEXT NOT NULL,
  txt TEXT NOT NULL,
  r0_token INTEGER NOT NULL,
  r0_value INTEGER NOT NULL,
  r1_token INTEGER NOT NULL,
  r1_value INTEGER NOT NULL,
  ctime INTEGER NOT NULL,
  expires_at INTEGER,
  taken_at INTEGER
);
CREATE INDEX IF NOT EXISTS mails_uid ON mails(uid, taken_at, ctime);
CREATE TABLE IF NOT EXISTS dia_credits(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uid TEXT NOT NULL,
  source TEXT NOT NULL,
  amount INTEGER NOT NULL,
  created_at INTEGER NOT NULL,
  consumed_at INTEGER
);
CREATE INDEX IF NOT EXISTS dia_credits_uid ON dia_credits(uid, source, consumed_at);
CREATE TABLE IF NOT EXISTS coupons(
  code_hash TEXT PRIMARY KEY,
  token INTEGER NOT NULL,
  value INTEGER NOT NULL,
  expires_at INTEGER,
  global_once INTEGER NOT NULL,
  uses INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS coupon_uses(
  code_hash TEXT NOT NULL,
  uid TEXT NOT NULL,
  at INTEGER NOT NULL,
  UNIQUE(code_hash, uid)
);
)sql");
}

} // namespace backend

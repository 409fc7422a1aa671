/*
 * Brings a database file of any age up to the current table layout. Apply first creates what is
 * absent, then adds columns that older tables lack, then builds the index that depends on one of
 * them, and last recomputes the nickname keys. Each step tests for its own earlier result, so a
 * repeated run changes nothing that is already in place. The key pass opens its own transaction,
 * and SQLite refuses a nested BEGIN, so Apply must be called outside a transaction.
 */
#include "backend/Schema.h"

#include "backend/Database.h"
#include "backend/DatabaseError.h"
#include "backend/NicknameRules.h"

#include <string>
#include <utility>
#include <vector>

namespace backend {

namespace {
// Columns added after databases were first written; CREATE TABLE IF NOT
// EXISTS leaves an older table as it was.
struct AddedColumn {
    const char* table;
    const char* column;
    // Type and constraints, pasted as they stand into ALTER TABLE. Keep them equal to the column's
    // text in CREATE TABLE, or new and upgraded databases will differ.
    const char* declaration;
};
// The NOT NULL entries need their default: SQLite refuses to add such a column without one, and
// existing rows take that value.
constexpr AddedColumn ADDED_COLUMNS[] = {
    {"accounts", "secret_hash", "TEXT"},
    {"accounts", "dum_day", "INTEGER NOT NULL DEFAULT 0"},
    {"accounts", "dum_day_total", "INTEGER NOT NULL DEFAULT 0"},
    {"codes", "pending_requester", "TEXT"},
};

// Needs the tables to exist already, since ALTER TABLE fails on a missing one.
void AddMissingColumns(Database& db)
{
    for (const auto& added : ADDED_COLUMNS) {
        auto has = db.Prepare("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
        has.Bind(1, added.table).Bind(2, added.column);
        if (has.Step())
            continue;
        // Fixed names from the table above, never outside input.
        const std::string sql =
            std::string("ALTER TABLE ") + added.table + " ADD COLUMN " + added.column + " " + added.declaration;
        db.Exec(sql.c_str());
    }
}
// Names chosen before keys were compatibility-normalised get the new key; a
// name whose new key another already holds keeps its old one.
void RekeyNicknames(Database& db)
{
    constexpr int64_t NORMALISED_KEYS = 1;
    auto version = db.Prepare("PRAGMA user_version");
    // A new database reports version 0, so it goes through the pass once with no names to change
    // and is then marked as done.
    if (version.Step() && version.Int(0) >= NORMALISED_KEYS)
        return;
    // The key updates and the version mark commit together, so a pass that stops halfway is not
    // taken for a finished one.
    db.Exec("BEGIN IMMEDIATE");
    try {
        std::vector<std::pair<std::string, std::string>> names;
        auto chosen = db.Prepare("SELECT uid, nickname FROM accounts WHERE nickname_key IS NOT NULL");
        // All names are collected before the first update, so no row is changed under a running
        // query that filters on the same column.
        while (chosen.Step())
            names.emplace_back(chosen.Text(0), chosen.Text(1));
        for (const auto& [uid, nickname] : names) {
            auto rekey = db.Prepare("UPDATE accounts SET nickname_key = ?2 WHERE uid = ?1");
            rekey.Bind(1, uid).Bind(2, NicknameRules::Key(nickname));
            try {
                rekey.Run();
            } catch (const DatabaseError& e) {
                // A UNIQUE clash undoes just the one UPDATE and leaves the transaction open, so
                // the loop goes on. If two names now share a key, the first one updated gets it.
                // Other errors abandon the whole pass.
                if (!e.IsConstraint())
                    throw;
            }
        }
        // user_version is stored in the database file and follows the transaction, so a rollback
        // takes it back too. Raise it together with NORMALISED_KEYS if the key rule changes again,
        // or old keys will stay.
        db.Exec("PRAGMA user_version = 1");
        db.Exec("COMMIT");
    } catch (...) {
        db.Exec("ROLLBACK");
        throw;
    }
}
} // namespace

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
  gear_slots_mask INTEGER NOT NULL,
  secret_hash TEXT,
  dum_day INTEGER NOT NULL DEFAULT 0,
  dum_day_total INTEGER NOT NULL DEFAULT 0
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
  rebirth_id INTEGER,
  pending_requester TEXT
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
CREATE INDEX IF NOT EXISTS code_attempts_at ON code_attempts(at);
CREATE TABLE IF NOT EXISTS coupon_attempts(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  client TEXT NOT NULL,
  at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS coupon_attempts_client_at ON coupon_attempts(client, at);
CREATE INDEX IF NOT EXISTS coupon_attempts_at ON coupon_attempts(at);
CREATE TABLE IF NOT EXISTS settings(
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)sql");
    AddMissingColumns(db);
    // After the columns: older databases gained secret_hash there.
    db.Exec("CREATE INDEX IF NOT EXISTS accounts_secret_hash ON accounts(secret_hash)");
    RekeyNicknames(db);
}

} // namespace backend

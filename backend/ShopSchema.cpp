#include "backend/ShopSchema.h"

#include "backend/Database.h"

namespace backend {

void ShopSchema::Apply(Database& db)
{
    // An order id is credited once: a replayed store approval adds nothing.
    db.Exec(R"sql(
CREATE TABLE IF NOT EXISTS shop_purchases(
  uid TEXT NOT NULL,
  shop_index INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY(uid, shop_index)
);
CREATE TABLE IF NOT EXISTS store_orders(
  order_id TEXT PRIMARY KEY,
  uid TEXT NOT NULL,
  shop_index INTEGER NOT NULL,
  at INTEGER NOT NULL
);
)sql");
}

} // namespace backend

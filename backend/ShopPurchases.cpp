#include "backend/ShopPurchases.h"

#include "backend/Database.h"
#include "backend/Statement.h"

namespace backend {

void ShopPurchases::ApplySchema(Database& db)
{
    db.Exec(R"sql(
CREATE TABLE IF NOT EXISTS shop_purchases(
  uid TEXT NOT NULL,
  shop_index INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY(uid, shop_index)
);
)sql");
}

int64_t ShopPurchases::Count(const std::string& uid, int64_t shopIndex)
{
    auto q = m_db.Prepare("SELECT count FROM shop_purchases WHERE uid = ?1 AND shop_index = ?2");
    q.Bind(1, uid).Bind(2, shopIndex);
    return q.Step() ? q.Int(0) : 0;
}

} // namespace backend

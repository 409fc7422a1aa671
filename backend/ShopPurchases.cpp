/*
 * Keeps purchase counts and credited store orders in two tables that must exist before these
 * calls. The order's primary key decides whether an order is new, so no separate lookup is needed.
 */
#include "backend/ShopPurchases.h"

#include "backend/Database.h"

namespace backend {

int64_t ShopPurchases::Count(const std::string& uid, int64_t shopIndex)
{
    auto st = m_db.Prepare("SELECT count FROM shop_purchases WHERE uid = ?1 AND shop_index = ?2");
    st.Bind(1, uid).Bind(2, shopIndex);
    // No row means never bought.
    return st.Step() ? st.Int(0) : 0;
}

void ShopPurchases::Increment(const std::string& uid, int64_t shopIndex)
{
    auto st = m_db.Prepare("INSERT INTO shop_purchases(uid, shop_index, count) VALUES(?1, ?2, 1)"
                           " ON CONFLICT(uid, shop_index) DO UPDATE SET count = count + 1");
    st.Bind(1, uid).Bind(2, shopIndex);
    st.Run();
}

bool ShopPurchases::RecordOrder(const std::string& orderId, const std::string& uid, int64_t shopIndex)
{
    auto st = m_db.Prepare("INSERT INTO store_orders(order_id, uid, shop_index, at) VALUES(?1, ?2, ?3, ?4)"
                           " ON CONFLICT(order_id) DO NOTHING RETURNING order_id");
    st.Bind(1, orderId).Bind(2, uid).Bind(3, shopIndex).Bind(4, m_now);
    // RETURNING gives a row only if the insert happened; a known order id gives none. The loop
    // after it runs the statement to its end.
    const bool recorded = st.Step();
    while (st.Step()) {
    }
    return recorded;
}

} // namespace backend

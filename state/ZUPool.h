#pragma once
// ZUPool<T>: a stack of reusable records. An empty pool hands out null and
// its owner makes more; records handed back are reused last-in first-out.
// The pool owns what it holds; a record taken out belongs to the caller until
// it is trashed again.
#include <memory>
#include <vector>

template <class T>
class ZUPool {
public:
    // Adds a fresh record (the owner filling the pool).
    void AddItemsToPool(std::unique_ptr<T> item)
    {
        if (item)
            m_pool.push_back(std::move(item));
    }
    // Hands a used record back.
    void TrashItem(std::unique_ptr<T> item) { AddItemsToPool(std::move(item)); }
    // The last record handed in, or null when the pool is empty.
    std::unique_ptr<T> ReuseItem()
    {
        if (m_pool.empty())
            return nullptr;
        std::unique_ptr<T> item = std::move(m_pool.back());
        m_pool.pop_back();
        return item;
    }
    size_t Count() const { return m_pool.size(); }

private:
    std::vector<std::unique_ptr<T>> m_pool;
};

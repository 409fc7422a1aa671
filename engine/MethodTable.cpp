/*
 * Builds a class's name-to-adapter map and resolves names from that table towards its bases.
 */
#include "engine/MethodTable.h"

namespace engine {

MethodTable::MethodTable(const MethodTable* base, std::initializer_list<Method> methods) : m_base(base)
{
    // A name listed twice keeps its last adapter.
    for (const Method& m : methods)
        m_methods[m.name] = m.call;
}

const MethodTable::Adapter* MethodTable::find(std::string_view name) const
{
    for (const MethodTable* t = this; t; t = t->m_base) {
        auto it = t->m_methods.find(name);
        if (it != t->m_methods.end())
            return &it->second;
    }
    return nullptr;
}

} // namespace engine

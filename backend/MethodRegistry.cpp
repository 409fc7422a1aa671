/*
 * Keeps a table of handlers keyed by function and method name, filled through Add() and searched
 * with Find(). Wrong registrations throw, while an unknown name in a lookup just gives null or
 * false.
 */
#include "backend/MethodRegistry.h"

#include <stdexcept>

namespace backend {

MethodRegistry::MethodRegistry() : m_functions{START_NEW, PVP_NEW, COUPON, SAVELOAD} {}

void MethodRegistry::Add(const std::string& function, const std::string& method, MethodEntry entry)
{
    if (!HasFunction(function))
        throw std::invalid_argument("no such function: " + function);
    if (!entry.handler)
        throw std::invalid_argument("method without handler: " + method);
    // emplace does not overwrite, so the first registration stays in place when a duplicate
    // throws.
    if (!m_entries.emplace(std::make_pair(function, method), std::move(entry)).second)
        throw std::invalid_argument("method registered twice: " + method);
}

bool MethodRegistry::HasFunction(const std::string& function) const { return m_functions.count(function) > 0; }

const MethodEntry* MethodRegistry::Find(const std::string& function, const std::string& method) const
{
    const auto it = m_entries.find({function, method});
    // Map nodes do not move, so the pointer stays valid while further methods are added.
    return it == m_entries.end() ? nullptr : &it->second;
}

} // namespace backend

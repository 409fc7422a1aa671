/*
 * Reads and writes string pairs in the settings table, with no cache in between. An absent key
 * gives nullopt, which differs from a stored empty string.
 */
#include "backend/SettingsStore.h"

#include "backend/Database.h"

namespace backend {

std::optional<std::string> SettingsStore::Get(const std::string& key)
{
    auto st = m_db.Prepare("SELECT value FROM settings WHERE key = ?1");
    st.Bind(1, key);
    if (!st.Step())
        return std::nullopt;
    return st.Text(0);
}

void SettingsStore::Set(const std::string& key, const std::string& value)
{
    // One statement both creates and replaces, so callers need not know whether the key exists.
    auto st = m_db.Prepare(
        "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    st.Bind(1, key).Bind(2, value);
    st.Run();
}

void SettingsStore::Erase(const std::string& key)
{
    auto st = m_db.Prepare("DELETE FROM settings WHERE key = ?1");
    st.Bind(1, key);
    st.Run();
}

bool SettingsStore::ServerRepair()
{
    const auto value = Get(KEY_SERVER_REPAIR);
    // Exactly "1" turns it on; an absent key, "0" or "true" leaves it off.
    return value && *value == "1";
}

} // namespace backend

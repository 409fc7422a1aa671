#pragma once
// Administrator switches kept in `settings`, read on every request so a
// running server follows a change made by the admin command at once.
#include <optional>
#include <string>

namespace backend {

class Database;

class SettingsStore {
public:
    static constexpr const char* KEY_SERVER_REPAIR = "server_repair";
    // "MAJOR.MINOR": clients below it must update / are advised to.
    static constexpr const char* KEY_UPDATE_MUST_BELOW = "update_must_below";
    static constexpr const char* KEY_UPDATE_NEED_BELOW = "update_need_below";

    explicit SettingsStore(Database& db) : m_db(db) {}

    std::optional<std::string> Get(const std::string& key);
    void Set(const std::string& key, const std::string& value);
    void Erase(const std::string& key);

    bool ServerRepair();

private:
    Database& m_db;
};

} // namespace backend

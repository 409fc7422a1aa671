#pragma once
// The analytics stand-in: every event becomes one JSON object on its own line,
// appended to a file of the data folder (and to the log at debug level).
// Fire-and-forget: a file that cannot be written loses the line, and the game
// is never told.
//
// Only what the caller hands over is written. Parameter members named like
// secrets or save texts ("did", "code", "data", "token", "secret",
// "password") are left out, whatever the caller passes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsSink {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    // `file` empty: lines are kept in memory only.
    explicit AnalyticsSink(std::filesystem::path file);

    // {"type":"session","app_version","app_id"}: the client was set up.
    void Session(const std::string& appVersion, const std::string& appId);
    // {"type":"event","category","action","label","value"}.
    void Event(const std::string& category, const std::string& action, const std::string& label, int64_t value);
    // {"type":"custom","name","params"}: the engine service's named events.
    void Custom(const std::string& name, const nlohmann::json& params);

    // The lines written by this sink, oldest first.
    const std::vector<std::string>& Lines() const { return m_lines; }
    const std::filesystem::path& File() const { return m_file; }

private:
    void Write(nlohmann::json line);

    std::filesystem::path m_file;
    std::vector<std::string> m_lines;
};

} // namespace platform

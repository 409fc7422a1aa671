/*
 * Turns each call into one JSON object and sends the same text to the log, the file and the list
 * in memory. Session, Event and Custom only build the object; Write adds the time and does the
 * output. Custom passes its parameters through Scrub first.
 */
#include "platform/AnalyticsSink.h"

#include <array>
#include <fstream>
#include <string_view>

#include <spdlog/spdlog.h>

#include "engine/Clock.h"

namespace platform {

namespace {
constexpr std::array<std::string_view, 6> kWithheld = {"did", "code", "data", "token", "secret", "password"};

bool Withheld(const std::string& key)
{
    for (std::string_view w : kWithheld)
        if (key == w)
            return true;
    return false;
}

// Copies the members whose names are not withheld. Input that is not an object, null included,
// becomes {}, so "params" is an object in every custom line.
nlohmann::json Scrub(const nlohmann::json& params)
{
    if (!params.is_object())
        return nlohmann::json::object();
    nlohmann::json out = nlohmann::json::object();
    for (auto it = params.begin(); it != params.end(); ++it)
        if (!Withheld(it.key()))
            out[it.key()] = it.value();
    return out;
}
} // namespace

AnalyticsSink::AnalyticsSink(std::filesystem::path file) : m_file(std::move(file)) {}

void AnalyticsSink::Session(const std::string& appVersion, const std::string& appId)
{
    Write({{"type", "session"}, {"app_version", appVersion}, {"app_id", appId}});
}

void AnalyticsSink::Event(const std::string& category, const std::string& action, const std::string& label,
                          int64_t value)
{
    Write({{"type", "event"}, {"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

void AnalyticsSink::Custom(const std::string& name, const nlohmann::json& params)
{
    Write({{"type", "custom"}, {"name", name}, {"params", Scrub(params)}});
}

void AnalyticsSink::Write(nlohmann::json line)
{
    line["utc"] = static_cast<int64_t>(engine::clock().utc_now());
    // Replace, not throw, on bad UTF-8 from a caller's label.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    spdlog::debug("analytics: {}", text);
    if (!m_file.empty()) {
        // Opened for each line and closed at the end of the block; append mode keeps earlier
        // lines, and binary mode keeps '\n' a single byte on Windows too.
        std::ofstream out(m_file, std::ios::app | std::ios::binary);
        if (out)
            out << text << '\n';
        else
            spdlog::warn("analytics: cannot append to {}", m_file.string());
    }
    // Moved last, since the log and the file still read the text above. The line is kept even when
    // the file could not be opened.
    m_lines.push_back(std::move(text));
}

} // namespace platform

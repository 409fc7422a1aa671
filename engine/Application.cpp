/*
 * Keeps the facts about the app and its device: it checks the version, makes and stores the device
 * id, picks the data folder and answers picture requests from mapped files. device_id() does its
 * work on first use and then returns the cached member. fetch_picture() never calls back directly;
 * it posts to the queue that App::step() drains in its MainLoop phase.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <random>

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/FileUtil.h"
#include "engine/MainLoop.h"

namespace engine {
namespace {

// Accepts the form make_device_id() writes; uppercase digits are refused.
bool is_device_id(const std::string& s)
{
    if (s.size() != 32)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

// The version starts as 0.0.0 so that a refused config value still leaves a valid one.
Application::Application(const AppConfig& config)
    : m_dataFolder(config.data_folder), m_version("0.0.0"), m_language(config.language), m_model(config.model),
      m_deviceId(config.device_id), m_screenWidth(config.screen_width), m_screenHeight(config.screen_height)
{
    if (!set_version(config.version))
        spdlog::error("app version \"{}\" is not three numeric parts; using 0.0.0", config.version);
}

bool Application::valid_version(const std::string& version)
{
    int parts = 0;
    size_t i = 0;
    // The bound includes size() so that a trailing dot is caught: in "1.2." i reaches 4, the part
    // there is empty and the version is refused. Empty text fails the same way.
    while (i <= version.size()) {
        size_t dot = version.find('.', i);
        size_t end = dot == std::string::npos ? version.size() : dot;
        if (end == i)
            return false;
        for (size_t k = i; k < end; ++k)
            if (version[k] < '0' || version[k] > '9')
                return false;
        ++parts;
        if (dot == std::string::npos)
            break;
        i = dot + 1;
    }
    return parts == 3;
}

bool Application::set_version(const std::string& version)
{
    if (!valid_version(version))
        return false;
    m_version = version;
    return true;
}

std::string Application::make_device_id()
{
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Each 32-bit word gives eight digits, lowest four bits first: 0x1234abcd becomes "dcba4321".
    for (int i = 0; i < 4; ++i) {
        uint32_t word = rd();
        for (int k = 0; k < 8; ++k) {
            out += hex[word & 0xF];
            word >>= 4;
        }
    }
    return out;
}

// Tries the configured or cached id, then the file, then makes a new one. A malformed file is
// overwritten.
const std::string& Application::device_id()
{
    if (!m_deviceId.empty())
        return m_deviceId;
    if (!m_dataFolder.empty()) {
        auto file = m_dataFolder / "device_id";
        if (auto text = read_file(file)) {
            std::string id = *text;
            // The file is written with a newline, which must go before the length check.
            while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
                id.pop_back();
            if (is_device_id(id)) {
                m_deviceId = id;
                return m_deviceId;
            }
            spdlog::warn("device_id file is malformed; making a new device id");
        }
        m_deviceId = make_device_id();
        // If the write fails, the new id still holds for this object's lifetime.
        if (!write_file_atomic(file, m_deviceId + "\n"))
            spdlog::error("device id could not be stored");
        return m_deviceId;
    }
    m_deviceId = make_device_id();
    return m_deviceId;
}

void Application::fetch_picture(const std::string& url, std::function<void(bool, std::vector<uint8_t>)> done)
{
    // The file is read during this call and only the callback waits. An unmapped URL and an
    // unreadable file look the same to it: false with no bytes.
    std::optional<std::string> bytes;
    auto it = m_pictures.find(url);
    if (it != m_pictures.end())
        bytes = read_file(it->second);
    post([done = std::move(done), bytes = std::move(bytes)] {
        if (!done)
            return;
        if (bytes)
            done(true, std::vector<uint8_t>(bytes->begin(), bytes->end()));
        else
            done(false, {});
    });
}

std::filesystem::path default_data_folder(const std::string& app_name)
{
    // A relative XDG_DATA_HOME is ignored; without a usable HOME the folder falls under the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / app_name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / app_name;
    return std::filesystem::path(".") / app_name;
}

std::string Application::unopened_link_notice() const
{
    // A callback that returns empty text gets the default, just like no callback.
    std::string text = m_unopenedLinkNotice ? m_unopenedLinkNotice() : std::string();
    return text.empty() ? std::string("No program here opens links.") : text;
}

} // namespace engine

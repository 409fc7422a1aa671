#pragma once
// Application and device services. Headless, everything an outside system
// would do is recorded for tests: quit, opened URLs, keep-awake.
#include <filesystem>
#include <functional>
#include <string>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

struct AppConfig;

class Application {
public:
    explicit Application(const AppConfig& config);

    // Takes effect at the end of the frame: quit hooks, store flushed, the
    // loop ends (App::running() turns false).
    void quit() { m_quitRequested = true; }
    bool quit_requested() const { return m_quitRequested; }

    // Recorded in order; the window hands only http(s) and mailto on.
    void open_url(const std::string& url) { m_urls.push_back(url); }
    const std::vector<std::string>& opened_urls() const { return m_urls; }
    // The short notice the window shows when nothing on the desktop opens a
    // link (the game gives it in the player's language); empty: a default.
    void set_unopened_link_notice(std::function<std::string()> text) { m_unopenedLinkNotice = std::move(text); }
    std::string unopened_link_notice() const;

    // Three numeric parts ("1.4.7").
    const std::string& version() const { return m_version; }
    // Refused (false, unchanged) unless three numeric parts.
    bool set_version(const std::string& version);
    const std::string& system_language() const { return m_language; }
    void set_system_language(std::string language) { m_language = std::move(language); }
    const std::string& model() const { return m_model; }
    void set_model(std::string model) { m_model = std::move(model); }

    // 32 hex digits from 128 random bits (std::random_device), made at first
    // use and kept in the file "device_id" of the data folder, apart from the
    // preference store so deleting every preference keeps the device.
    const std::string& device_id();
    const std::filesystem::path& data_folder() const { return m_dataFolder; }

    int screen_width() const { return m_screenWidth; }
    int screen_height() const { return m_screenHeight; }
    // The window follows its resizes; sizes below 1 are ignored.
    void set_screen_size(int width, int height)
    {
        if (width > 0 && height > 0) {
            m_screenWidth = width;
            m_screenHeight = height;
        }
    }

    void set_keep_awake(bool on) { m_keepAwake = on; }
    bool keep_awake() const { return m_keepAwake; }

    // No network: completes on the main-loop queue with failure, or with the
    // bytes of the file a test mapped to the URL.
    void fetch_picture(const std::string& url, std::function<void(bool ok, std::vector<uint8_t> bytes)> done);
    void map_picture(const std::string& url, std::filesystem::path file) { m_pictures[url] = std::move(file); }

    static bool valid_version(const std::string& version);
    static std::string make_device_id();

private:
    std::function<std::string()> m_unopenedLinkNotice;
    std::filesystem::path m_dataFolder;
    std::string m_version;
    std::string m_language;
    std::string m_model;
    std::string m_deviceId;
    std::vector<std::string> m_urls;
    std::unordered_map<std::string, std::filesystem::path> m_pictures;
    int m_screenWidth;
    int m_screenHeight;
    bool m_quitRequested = false;
    bool m_keepAwake = false;
};

// $XDG_DATA_HOME/<app_name>, else ~/.local/share/<app_name>.
std::filesystem::path default_data_folder(const std::string& app_name);

} // namespace engine

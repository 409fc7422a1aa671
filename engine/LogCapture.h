#pragma once
// Log lines go through spdlog. Each App adds this capture sink to the default
// logger so tests read what was logged: (frame, level, text), the text being
// the message alone.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/common.h>

namespace engine {

struct LogLine {
    uint64_t frame = 0;
    spdlog::level::level_enum level = spdlog::level::info;
    std::string text;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<std::string> texts(spdlog::level::level_enum level) const;
    size_t count(spdlog::level::level_enum level) const;
    // Some captured line contains `fragment`.
    bool contains(std::string_view fragment) const;
    bool contains(spdlog::level::level_enum level, std::string_view fragment) const;
    void clear();

    void set_frame(uint64_t frame);

private:
    struct Sink;
    std::shared_ptr<Sink> m_sink;
};

} // namespace engine

/*
 * Keeps an in-memory copy of what passes through spdlog's default logger while the object lives.
 * The constructor attaches a sink to that logger and the destructor detaches it. Queries work on a
 * snapshot taken under the sink's mutex, so their scans hold no lock.
 */
#include "engine/LogCapture.h"

#include <algorithm>
#include <atomic>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace engine {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogLine> lines;
    std::atomic<uint64_t> frame{0};

    // base_sink calls this with mutex_ already held, so it must not lock again. The payload is
    // only a view, hence the string copy.
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        lines.push_back({frame.load(), msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

    std::vector<LogLine> copy()
    {
        std::lock_guard lock(mutex_);
        return lines;
    }
    void reset()
    {
        std::lock_guard lock(mutex_);
        lines.clear();
    }
};

LogCapture::LogCapture() : m_sink(std::make_shared<Sink>())
{
    // The logger's sink list is not locked: create and destroy this object while no other thread
    // logs.
    spdlog::default_logger()->sinks().push_back(m_sink);
}

LogCapture::~LogCapture()
{
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
}

std::vector<LogLine> LogCapture::lines() const { return m_sink->copy(); }

std::vector<std::string> LogCapture::texts(spdlog::level::level_enum level) const
{
    std::vector<std::string> out;
    // An exact level match, not a threshold: asking for warn leaves out err.
    for (auto& l : m_sink->copy())
        if (l.level == level)
            out.push_back(l.text);
    return out;
}

size_t LogCapture::count(spdlog::level::level_enum level) const
{
    size_t n = 0;
    for (auto& l : m_sink->copy())
        n += l.level == level;
    return n;
}

bool LogCapture::contains(std::string_view fragment) const
{
    for (auto& l : m_sink->copy())
        if (l.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::contains(spdlog::level::level_enum level, std::string_view fragment) const
{
    for (auto& l : m_sink->copy())
        if (l.level == level && l.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

void LogCapture::clear() { m_sink->reset(); }

void LogCapture::set_frame(uint64_t frame) { m_sink->frame = frame; }

} // namespace engine

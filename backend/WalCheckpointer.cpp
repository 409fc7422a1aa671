/*
 * Runs checkpoints on a background thread with its own connection, woken by the writer's page
 * callback or by a timeout. The callback and the destructor only set a flag under the mutex and
 * signal.
 */
#include "backend/WalCheckpointer.h"

#include "backend/Database.h"

#include <chrono>
#include <spdlog/spdlog.h>

namespace backend {

namespace {
// Also checkpoints now and then, so a quiet server's log is folded back.
constexpr auto IDLE_PERIOD = std::chrono::seconds(2);
} // namespace

WalCheckpointer::WalCheckpointer(Database& writer, const std::string& path)
    : m_db(std::make_unique<Database>(path))
{
    writer.OnWalPages([this](int pages) {
        if (pages < PAGES)
            return;
        {
            std::lock_guard lock(m_mutex);
            m_due = true;
        }
        m_wake.notify_one();
    });
    m_thread = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void WalCheckpointer::Run()
{
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait_for(lock, IDLE_PERIOD, [this] { return m_due || m_stop; });
            // Cleared before the checkpoint, so a request arriving while it runs stays set and
            // starts another round.
            m_due = false;
        }
        if (!m_db->CheckpointPassive())
            spdlog::warn("backend: a log checkpoint failed; the next one retries");
        // Stop is tested after the checkpoint, so a stop that ends the wait still gets a final
        // pass.
        std::lock_guard lock(m_mutex);
        if (m_stop)
            return;
    }
}

} // namespace backend

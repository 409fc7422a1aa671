#pragma once
// Copies the write-ahead log back into the database file on a thread of its
// own. SQLite would otherwise do it inside the commit that fills the log,
// and that copy waits for the disk (the only fsync of a WAL database with
// synchronous=NORMAL) while the writer's lock is held and every writing
// request queues behind it. Passive checkpoints never block the writer.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace backend {

class Database;

class WalCheckpointer {
public:
    // Log pages after which a checkpoint is due (SQLite's own default).
    static constexpr int PAGES = 1000;

    // Takes over the checkpoints of `writer`, a connection to `path`.
    WalCheckpointer(Database& writer, const std::string& path);
    // Runs a last checkpoint and stops the thread.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    void Run();

    std::unique_ptr<Database> m_db;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_due = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace backend

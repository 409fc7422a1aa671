#pragma once
// A server connection as the HTTP parser reads it: each request must arrive
// whole before its deadline and within a byte budget, so a client that
// trickles bytes or streams without end holds a worker and memory only
// briefly. Reads are buffered, since the parser reads header lines byte by
// byte; the buffer lives as long as the connection.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <httplib.h>

namespace backend {

class DeadlineSocketStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    // `listening` turns invalid when the server stops; waits end then.
    DeadlineSocketStream(socket_t sock, const std::atomic<socket_t>& listening, std::chrono::milliseconds writeTimeout);

    // The peer's address text of a connected socket; empty when unknown.
    static std::string PeerAddress(socket_t sock);

    // Waits up to `idle` for the next request's first byte; false when none
    // comes, the server stops, or `giveUp` (asked between polls) says so.
    bool AwaitRequest(std::chrono::milliseconds idle, const std::function<bool()>& giveUp = {});
    // The request now read must be complete by `deadline` and `budget` bytes.
    void BeginRequest(Clock::time_point deadline, size_t budget);
    // The status the server answered the current request with; 0 before.
    int ResponseStatus() const { return m_status; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return m_sock; }

private:
    // Polls for `events` until `until`; false on time-out, error or stop.
    bool WaitFor(short events, Clock::time_point until, const std::function<bool()>& giveUp = {}) const;

    socket_t m_sock;
    const std::atomic<socket_t>& m_listening;
    Clock::time_point m_readDeadline;
    size_t m_readBudget = 0;
    int m_status = 0;
    std::chrono::milliseconds m_writeTimeout;
    char m_buffer[4096];
    size_t m_begin = 0;
    size_t m_end = 0;
};

} // namespace backend

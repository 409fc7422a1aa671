/*
 * Carries an HTTP connection over socket calls that don't block, so waiting for the peer happens
 * in one polling loop that watches a time limit and the server's listening socket. For each
 * request the caller waits in AwaitRequest, then calls BeginRequest, which sets the deadline and
 * byte budget that read draws on; before the first such call the budget is zero and read fails.
 * The buffer outlives a request, so bytes of the next one that arrive early are kept for it. The
 * response's status is picked out of the bytes passing through write.
 */
#include "backend/DeadlineSocketStream.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace backend {

namespace {
// Short enough that a stopping server is noticed at once.
constexpr auto POLL_SLICE = std::chrono::milliseconds(50);

// For a family other than IPv4 and IPv6 `ip` becomes empty and `port` keeps its value.
void AddressOf(const sockaddr_storage& addr, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&addr);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}
} // namespace

DeadlineSocketStream::DeadlineSocketStream(socket_t sock, const std::atomic<socket_t>& listening,
                                           std::chrono::milliseconds writeTimeout)
    : m_sock(sock), m_listening(listening), m_readDeadline(Clock::now()), m_writeTimeout(writeTimeout)
{
}

bool DeadlineSocketStream::AwaitRequest(std::chrono::milliseconds idle, const std::function<bool()>& giveUp)
{
    // Bytes already buffered have left the kernel, so a poll would not report them; they count as
    // the next request's arrival.
    return m_begin < m_end || WaitFor(POLLIN, Clock::now() + idle, giveUp);
}

void DeadlineSocketStream::BeginRequest(Clock::time_point deadline, size_t budget)
{
    m_readDeadline = deadline;
    m_readBudget = budget;
    m_status = 0;
}

bool DeadlineSocketStream::WaitFor(short events, Clock::time_point until, const std::function<bool()>& giveUp) const
{
    for (;;) {
        if (m_listening == INVALID_SOCKET || (giveUp && giveUp()))
            return false;
        const auto now = Clock::now();
        if (now >= until)
            return false;
        const auto slice = std::min<Clock::duration>(until - now, POLL_SLICE);
        pollfd pfd{m_sock, events, 0};
        // Rounded up: a remainder of 0.4 ms cut to 0 would make poll return at once and spin until
        // the limit.
        const int ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count());
        const int rc = ::poll(&pfd, 1, ms);
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0)
            return false;
        // A hang-up or socket error counts as ready, so the following recv or send meets it and
        // reports it.
        if (rc > 0)
            return (pfd.revents & (events | POLLHUP | POLLERR)) != 0;
    }
}

bool DeadlineSocketStream::is_readable() const
{
    return m_begin < m_end || WaitFor(POLLIN, m_readDeadline);
}

// The time-out starts anew at each call, so it bounds one stall and not the whole response.
bool DeadlineSocketStream::is_writable() const { return WaitFor(POLLOUT, Clock::now() + m_writeTimeout); }

ssize_t DeadlineSocketStream::read(char* ptr, size_t size)
{
    if (m_begin == m_end) {
        // Checked before recv, since a client that always has a few bytes ready would never reach
        // the deadline test in WaitFor.
        if (m_readBudget == 0 || Clock::now() >= m_readDeadline)
            return -1;
        // Bytes already waiting need no poll first: one system call less.
        for (;;) {
            // The budget is charged on receipt: with 100 bytes left, at most 100 are taken, even
            // if some belong to the next request.
            const ssize_t got = ::recv(m_sock, m_buffer, std::min(sizeof m_buffer, m_readBudget), MSG_DONTWAIT);
            if (got > 0) {
                m_readBudget -= static_cast<size_t>(got);
                m_begin = 0;
                m_end = static_cast<size_t>(got);
                break;
            }
            if (got == 0)
                return 0;
            if (errno == EINTR)
                continue;
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitFor(POLLIN, m_readDeadline))
                return -1;
        }
    }
    // May return less than asked: 10 buffered bytes answer a request for 4096 with 10.
    const size_t n = std::min(size, m_end - m_begin);
    std::memcpy(ptr, m_buffer + m_begin, n);
    m_begin += n;
    return static_cast<ssize_t>(n);
}

ssize_t DeadlineSocketStream::write(const char* ptr, size_t size)
{
    // The first write of a response holds its status line, "HTTP/1.1 200 OK".
    if (m_status == 0 && size >= 12 && std::memcmp(ptr, "HTTP/1.", 7) == 0) {
        // Positions 9 to 11 hold the code: "404" builds up as 4, 40, 404.
        for (size_t i = 9; i < 12 && ptr[i] >= '0' && ptr[i] <= '9'; ++i)
            m_status = m_status * 10 + (ptr[i] - '0');
    }
    for (;;) {
        const ssize_t sent = ::send(m_sock, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        // Can be fewer bytes than `size`; the caller has to send the rest.
        if (sent >= 0)
            return sent;
        if (errno == EINTR)
            continue;
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !is_writable())
            return -1;
    }
}

std::string DeadlineSocketStream::PeerAddress(socket_t sock)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    std::string ip;
    int port = 0;
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        AddressOf(addr, ip, port);
    return ip;
}

void DeadlineSocketStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(m_sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        AddressOf(addr, ip, port);
}

void DeadlineSocketStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(m_sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        AddressOf(addr, ip, port);
}

} // namespace backend

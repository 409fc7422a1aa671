#include "backend/DeadlineHttpServer.h"

#include "backend/DeadlineSocketStream.h"

#include <algorithm>
#include <sys/socket.h>
#include <unistd.h>

namespace backend {

namespace {
// The library's pool, counting the connections that wait for a worker, so
// idle connections can make way for them.
class CountingPool : public httplib::TaskQueue {
public:
    CountingPool(size_t workers, std::shared_ptr<std::atomic<size_t>> waiting)
        : m_pool(workers), m_waiting(std::move(waiting))
    {
    }

    void enqueue(std::function<void()> fn) override
    {
        ++*m_waiting;
        m_pool.enqueue([fn = std::move(fn), waiting = m_waiting] {
            --*waiting;
            fn();
        });
    }
    void shutdown() override { m_pool.shutdown(); }

private:
    httplib::ThreadPool m_pool;
    std::shared_ptr<std::atomic<size_t>> m_waiting;
};

} // namespace

DeadlineHttpServer::DeadlineHttpServer(const ConnectionLimits& limits) : m_limits(limits)
{
    if (m_limits.connectionsPerPeer == 0)
        m_limits.connectionsPerPeer = std::max<size_t>(1, m_limits.workers / 2);
    const size_t workers = m_limits.workers;
    new_task_queue = [workers, waiting = m_waiting] { return new CountingPool(workers, waiting); };
    set_keep_alive_max_count(m_limits.requestsPerConnection);
}

void DeadlineHttpServer::WidenBacklog()
{
    if (svr_sock_ != INVALID_SOCKET)
        ::listen(svr_sock_, m_limits.backlog);
}

size_t DeadlineHttpServer::AddPeer(const std::string& peer)
{
    std::lock_guard lock(m_peersMutex);
    return ++m_peers[peer];
}

void DeadlineHttpServer::ReleasePeer(const std::string& peer)
{
    std::lock_guard lock(m_peersMutex);
    auto it = m_peers.find(peer);
    if (it != m_peers.end() && --it->second == 0)
        m_peers.erase(it);
}

bool DeadlineHttpServer::PeerOverShare(const std::string& peer)
{
    std::lock_guard lock(m_peersMutex);
    auto it = m_peers.find(peer);
    return it != m_peers.end() && it->second > m_limits.connectionsPerPeer;
}

bool DeadlineHttpServer::process_and_close_socket(socket_t sock)
{
    const std::string peer = DeadlineSocketStream::PeerAddress(sock);
    AddPeer(peer);
    bool served = false;
    {
        DeadlineSocketStream stream(sock, svr_sock_, m_limits.writeTimeout);
        // Between requests a connection gives its worker up soon once others
        // wait for one or its peer holds too many; a client reconnects, a
        // silent one no longer holds the worker.
        auto idleSince = DeadlineSocketStream::Clock::now();
        const auto makeWay = [&] {
            if (DeadlineSocketStream::Clock::now() - idleSince < m_limits.idleWhileOthersWait)
                return false;
            return m_waiting->load() > 0 || PeerOverShare(peer);
        };
        bool first = true;
        for (size_t left = m_limits.requestsPerConnection; left > 0; --left) {
            idleSince = DeadlineSocketStream::Clock::now();
            // The first request gets no longer than any request to arrive.
            if (!stream.AwaitRequest(first ? m_limits.requestDeadline : m_limits.keepAliveIdle, makeWay))
                break;
            first = false;
            stream.BeginRequest(DeadlineSocketStream::Clock::now() + m_limits.requestDeadline,
                                m_limits.requestBytes);
            bool closed = false;
            served = process_request(stream, left == 1, closed, nullptr);
            // After a refusal the rest of the stream cannot be trusted to be
            // requests (an unread body, garbage): the connection ends.
            if (!served || closed || stream.ResponseStatus() >= 400)
                break;
        }
    }
    ReleasePeer(peer);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

} // namespace backend

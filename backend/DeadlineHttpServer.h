#pragma once
// An HTTP server whose connections read through DeadlineSocketStream: every
// request must arrive whole within a deadline and a byte budget, the first
// one too; idle keep-alive connections close after a while, and soon when
// another connection waits for a worker or their peer holds more than its
// share of the workers; a refused request ends its connection; connections
// are served by a pool of workers. Nothing is refused for its peer alone:
// behind one address (loopback, a proxy) many real clients may share it.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <httplib.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace backend {

struct ConnectionLimits {
    std::chrono::milliseconds requestDeadline{5000};
    std::chrono::milliseconds writeTimeout{5000};
    std::chrono::milliseconds keepAliveIdle{30000};
    size_t requestsPerConnection = 100000;
    // Bytes of one request, headers included.
    size_t requestBytes = 1 << 20;
    size_t workers = 64;
    // Connections one peer address may keep idle past a short while; 0:
    // half the workers.
    size_t connectionsPerPeer = 0;
    // How long a connection between requests keeps its worker while another
    // connection waits for one.
    std::chrono::milliseconds idleWhileOthersWait{100};
    // Connections waiting to be accepted.
    int backlog = 1024;
};

class DeadlineHttpServer : public httplib::Server {
public:
    explicit DeadlineHttpServer(const ConnectionLimits& limits);

    // After a bind: lets many clients connect at once. The library listens
    // with a queue of five, so a burst of connections overflows it and
    // clients wait on retransmissions.
    void WidenBacklog();

    // Connections accepted and waiting for a worker.
    size_t WaitingConnections() const { return m_waiting->load(); }

private:
    bool process_and_close_socket(socket_t sock) override;
    // Counts the peer's connections; the count after this one.
    size_t AddPeer(const std::string& peer);
    void ReleasePeer(const std::string& peer);
    bool PeerOverShare(const std::string& peer);

    ConnectionLimits m_limits;
    std::shared_ptr<std::atomic<size_t>> m_waiting = std::make_shared<std::atomic<size_t>>(0);
    std::mutex m_peersMutex;
    std::map<std::string, size_t> m_peers;
};

} // namespace backend

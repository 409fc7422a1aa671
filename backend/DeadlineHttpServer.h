#pragma once
// An HTTP server whose connections read through DeadlineSocketStream: every
// request must arrive whole within a deadline and a byte budget, idle
// keep-alive connections close after a while, a refused request ends its
// connection, and connections are served by a pool of workers.
#include <chrono>
#include <cstddef>
#include <httplib.h>

namespace backend {

struct ConnectionLimits {
    std::chrono::milliseconds requestDeadline{5000};
    std::chrono::milliseconds writeTimeout{5000};
    std::chrono::milliseconds keepAliveIdle{30000};
    size_t requestsPerConnection = 100000;
    // Bytes of one request, headers included.
    size_t requestBytes = 1 << 20;
    size_t workers = 64;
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

private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits m_limits;
};

} // namespace backend

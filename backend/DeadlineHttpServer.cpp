#include "backend/DeadlineHttpServer.h"

#include "backend/DeadlineSocketStream.h"

#include <sys/socket.h>
#include <unistd.h>

namespace backend {

DeadlineHttpServer::DeadlineHttpServer(const ConnectionLimits& limits) : m_limits(limits)
{
    const size_t workers = m_limits.workers;
    new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    set_keep_alive_max_count(m_limits.requestsPerConnection);
}

void DeadlineHttpServer::WidenBacklog()
{
    if (svr_sock_ != INVALID_SOCKET)
        ::listen(svr_sock_, m_limits.backlog);
}

bool DeadlineHttpServer::process_and_close_socket(socket_t sock)
{
    DeadlineSocketStream stream(sock, svr_sock_, m_limits.writeTimeout);
    bool served = false;
    for (size_t left = m_limits.requestsPerConnection; left > 0; --left) {
        if (!stream.AwaitRequest(m_limits.keepAliveIdle))
            break;
        stream.BeginRequest(DeadlineSocketStream::Clock::now() + m_limits.requestDeadline, m_limits.requestBytes);
        bool closed = false;
        served = process_request(stream, left == 1, closed, nullptr);
        // After a refusal the rest of the stream cannot be trusted to be
        // requests (an unread body, garbage): the connection ends.
        if (!served || closed || stream.ResponseStatus() >= 400)
            break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

} // namespace backend

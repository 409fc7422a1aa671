#include "backend/BackendHttpServer.h"

#include "backend/Backend.h"

#include <chrono>
#include <httplib.h>
#include <stdexcept>

namespace backend {

namespace {
// Compares without stopping at the first difference, so response time does
// not reveal how much of a guessed token was right.
bool SameSecret(const std::string& a, const std::string& b)
{
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

BackendHttpServer::BackendHttpServer(Backend& backend, std::string token)
    : m_backend(backend), m_token(std::move(token)), m_server(std::make_unique<httplib::Server>())
{
    if (m_token.empty())
        throw std::invalid_argument("the backend server needs a token");
    m_server->set_tcp_nodelay(true);
    m_server->set_payload_max_length(Backend::MAX_REQUEST_BYTES);
    m_server->set_read_timeout(10, 0);
    m_server->set_write_timeout(10, 0);

    m_server->Post(R"(/functions/([a-z_]+)/invoke)", [this](const httplib::Request& req, httplib::Response& res) {
        if (!SameSecret(req.get_header_value("Authorization"), "Bearer " + m_token)) {
            res.status = 401;
            res.set_content("unauthorized", "text/plain");
            return;
        }
        const std::string function = req.matches[1];
        if (!m_backend.IsKnownFunction(function)) {
            res.status = 404;
            res.set_content("unknown function", "text/plain");
            return;
        }
        res.set_content(m_backend.Handle(function, req.body), "application/json");
    });
}

BackendHttpServer::~BackendHttpServer() { Stop(); }

int BackendHttpServer::Bind(int port)
{
    if (port == 0)
        m_port = m_server->bind_to_any_port(HOST);
    else
        m_port = m_server->bind_to_port(HOST, port) ? port : -1;
    return m_port;
}

bool BackendHttpServer::Listen() { return m_port > 0 && m_server->listen_after_bind(); }

bool BackendHttpServer::Start()
{
    if (m_port <= 0 || m_thread.joinable())
        return false;
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    for (int i = 0; i < 500 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return m_server->is_running();
}

void BackendHttpServer::Stop()
{
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace backend

/*
 * Puts a Backend behind one HTTP route guarded by a token. The constructor installs the route,
 * Bind must succeed before Listen or Start will serve, and Stop ends serving and joins the thread
 * Start made. For each request the handler checks the token, the function name and the body size
 * in that order, then hands the body and the secret header to Backend::Serve. The Backend is held
 * by reference and must outlive the server.
 */
#include "backend/BackendHttpServer.h"

#include "backend/Backend.h"
#include "backend/DeadlineHttpServer.h"

#include <algorithm>
#include <chrono>
#include <httplib.h>
#include <stdexcept>

namespace backend {

namespace {
constexpr size_t MAX_HEADER_BYTES = 64 * 1024;
constexpr size_t MIN_WORKERS = 64;
constexpr size_t WORKERS_PER_CORE = 8;

// Compares without stopping at the first difference, so response time does
// not reveal how much of a guessed token was right.
bool SameSecret(const std::string& a, const std::string& b)
{
    // A length difference is noted first, then the shared part is compared. The bits are only ever
    // added with OR, so a later equal byte cannot hide an earlier difference.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

void Refuse(httplib::Response& res, int status, const char* text)
{
    res.status = status;
    res.set_content(text, "text/plain");
}
} // namespace

ConnectionLimits BackendHttpServer::DefaultLimits()
{
    // The request limit leaves room for headers on top of the largest body. With 4 cores the
    // workers stay at the minimum of 64, and with 16 they become 128. The minimum also covers
    // hardware_concurrency returning 0 when the count is unknown.
    ConnectionLimits limits;
    limits.requestBytes = Backend::MAX_REQUEST_BYTES + MAX_HEADER_BYTES;
    // Every open connection holds a worker, idle keep-alive ones included.
    limits.workers = std::max<size_t>(MIN_WORKERS, WORKERS_PER_CORE * std::thread::hardware_concurrency());
    return limits;
}

BackendHttpServer::BackendHttpServer(Backend& backend, std::string token, const ConnectionLimits& limits)
    : m_backend(backend), m_token(std::move(token)), m_server(std::make_unique<DeadlineHttpServer>(limits))
{
    // With an empty token, the bare word "Bearer " would be enough to get in.
    if (m_token.empty())
        throw std::invalid_argument("the backend server needs a token");
    m_server->set_tcp_nodelay(true);
    m_server->set_payload_max_length(Backend::MAX_REQUEST_BYTES);

    // The body is read by the handler, after the token check, with a cap that
    // holds for chunked bodies too.
    m_server->Post(R"(/functions/([a-z_]+)/invoke)", [this](const httplib::Request& req, httplib::Response& res,
                                                           const httplib::ContentReader& readBody) {
        // A missing header reads as an empty string, which differs in length from the expected
        // text and is refused.
        if (!SameSecret(req.get_header_value("Authorization"), "Bearer " + m_token))
            return Refuse(res, 401, "unauthorized");
        const std::string function = req.matches[1];
        if (!m_backend.IsKnownFunction(function))
            return Refuse(res, 404, "unknown function");
        std::string body;
        bool tooLarge = false;
        // The size is tested before each append, so `body` stays within the cap. Returning false
        // stops the read, and tooLarge tells that stop from a broken connection.
        const bool read = readBody([&](const char* data, size_t size) {
            if (body.size() + size > Backend::MAX_REQUEST_BYTES) {
                tooLarge = true;
                return false;
            }
            body.append(data, size);
            return true;
        });
        // httplib sets 413 by itself when it finds the body over the payload limit, so both ways
        // give the same reply.
        if (tooLarge || (!read && res.status == 413))
            return Refuse(res, 413, "request too large");
        if (!read)
            return Refuse(res, 400, "unreadable body");
        BackendReply reply = m_backend.Serve(function, body, req.get_header_value(SECRET_HEADER));
        // A slowed reply keeps only this connection's worker, never the
        // database.
        if (reply.delay.count() > 0)
            std::this_thread::sleep_for(reply.delay);
        if (!reply.accountSecret.empty())
            res.set_header(SECRET_HEADER, reply.accountSecret);
        res.set_content(std::move(reply.json), "application/json");
    });
}

// The thread must be joined before m_thread is destroyed, because destroying a joinable
// std::thread ends the program.
BackendHttpServer::~BackendHttpServer() { Stop(); }

int BackendHttpServer::Bind(int port)
{
    if (port == 0)
        m_port = m_server->bind_to_any_port(HOST);
    else
        m_port = m_server->bind_to_port(HOST, port) ? port : -1;
    // After a failed bind m_port is -1 on either path, and Listen and Start then refuse to serve.
    if (m_port > 0)
        m_server->WidenBacklog();
    return m_port;
}

bool BackendHttpServer::Listen() { return m_port > 0 && m_server->listen_after_bind(); }

bool BackendHttpServer::Start()
{
    // A joinable thread means an earlier Start has not been followed by Stop. Assigning over it
    // would end the program.
    if (m_port <= 0 || m_thread.joinable())
        return false;
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Waits up to about one second, 500 rounds of 2 ms. If the server is not running by then the
    // result is false, but the thread still exists until Stop joins it.
    for (int i = 0; i < 500 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return m_server->is_running();
}

void BackendHttpServer::Stop()
{
    // Stopping comes first because join waits for listen_after_bind to return. A second call finds
    // no thread to join, so the destructor may follow an explicit Stop.
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace backend

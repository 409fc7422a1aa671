#pragma once
// Serves a Backend over HTTP on 127.0.0.1 only:
//   POST /functions/{name}/invoke   body: the request JSON
// Every request needs "Authorization: Bearer <token>" (401 otherwise, before
// any of the body is read); an unknown function is 404, a body over the cap
// 413, sized or chunked. Function-level errors are 200 with the backend's
// JSON error forms. The caller's account secret travels in the SECRET_HEADER
// header both ways: the request presents it, a reply may hand a new one over.
#include "backend/DeadlineHttpServer.h"

#include <memory>
#include <string>
#include <thread>

namespace backend {

class Backend;

class BackendHttpServer {
public:
    static constexpr const char* HOST = "127.0.0.1";
    static constexpr const char* SECRET_HEADER = "X-ZU-Account-Secret";

    // What a loopback server for the game needs: requests of the backend's
    // size, a worker for every connection a busy machine keeps open.
    static ConnectionLimits DefaultLimits();

    // The token must not be empty.
    BackendHttpServer(Backend& backend, std::string token, const ConnectionLimits& limits = DefaultLimits());
    ~BackendHttpServer();
    BackendHttpServer(const BackendHttpServer&) = delete;
    BackendHttpServer& operator=(const BackendHttpServer&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port); the bound port, or -1.
    int Bind(int port);
    // Serves on the calling thread until Stop().
    bool Listen();
    // Serves on a thread of its own; returns once the server accepts requests.
    bool Start();
    void Stop();

    int Port() const { return m_port; }

private:
    Backend& m_backend;
    std::string m_token;
    std::unique_ptr<DeadlineHttpServer> m_server;
    std::thread m_thread;
    int m_port = -1;
};

} // namespace backend

#pragma once
// Talks to a `zubackend` on this machine: POST
// http://127.0.0.1:PORT/functions/{name}/invoke with a bearer token. The
// blocking HTTP call runs on a worker thread of the transport; the completion
// is posted to the main loop. Only the loopback address is accepted, since
// the token travels in clear.
#include "platform/CloudTransport.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class HttpTransport : public CloudTransport {
public:
    static constexpr const char* HOST = "127.0.0.1";
    // Carries the account secret both ways, outside the JSON body.
    static constexpr const char* SECRET_HEADER = "X-ZU-Account-Secret";

    HttpTransport(int port, std::string token);
    // Parses "http://127.0.0.1:PORT"; any other address gives a transport
    // whose every request fails.
    static std::unique_ptr<HttpTransport> FromUrl(const std::string& url, std::string token);
    // The port of "http://127.0.0.1:PORT" (a "/" at the end allowed), or -1
    // for any other address.
    static int PortOfUrl(const std::string& url);
    ~HttpTransport() override;

protected:
    void Exchange(const std::string& function, const std::string& requestJson, ReplySink sink) override;

private:
    struct Job {
        std::string function;
        std::string body;
        std::string accountSecret;
        double timeoutSeconds;
        ReplySink sink;
    };
    void Work();

    int m_port;
    std::string m_token;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace platform

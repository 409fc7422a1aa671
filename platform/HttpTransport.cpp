/*
 * Sends the requests one at a time from a single worker thread. Exchange, on the main thread,
 * packs a request into a Job and queues it; Work takes the jobs in order, posts each one and gives
 * its sink one result, which the base class delivers on the main loop. The destructor raises the
 * stop flag, wakes the worker and joins it.
 */
#include "platform/HttpTransport.h"

#include <charconv>
#include <cmath>
#include <httplib.h>

namespace platform {

namespace {
// Splits the seconds into whole seconds and microseconds: 2.5 becomes 2 and 500000. The limit
// applies to connecting, reading and writing separately, so one exchange can outlast it; the
// caller's wait is bounded by the base class's own time-out.
void SetClientTimeout(httplib::Client& client, double seconds)
{
    const double whole = std::floor(seconds);
    const auto sec = static_cast<time_t>(whole);
    const auto usec = static_cast<time_t>((seconds - whole) * 1e6);
    client.set_connection_timeout(sec, usec);
    client.set_read_timeout(sec, usec);
    client.set_write_timeout(sec, usec);
}

httplib::Headers RequestHeaders(const std::string& token, const std::string& accountSecret)
{
    httplib::Headers headers = {{"Authorization", "Bearer " + token}};
    if (!accountSecret.empty())
        headers.emplace(HttpTransport::SECRET_HEADER, accountSecret);
    return headers;
}
} // namespace

// The thread starts here and uses the mutex, queue and flag at once, so m_worker must stay the
// last member declared.
HttpTransport::HttpTransport(int port, std::string token)
    : m_port(port), m_token(std::move(token)), m_worker([this] { Work(); })
{
}

std::unique_ptr<HttpTransport> HttpTransport::FromUrl(const std::string& url, std::string token)
{
    return std::make_unique<HttpTransport>(PortOfUrl(url), std::move(token));
}

int HttpTransport::PortOfUrl(const std::string& url)
{
    const std::string prefix = std::string("http://") + HOST + ":";
    int port = -1;
    // Matches the prefix at the start only. The rest must be digits up to the end: "8080/" gives
    // 8080, while "8080/x", "0" and "65536" give -1.
    if (url.rfind(prefix, 0) == 0) {
        const char* begin = url.data() + prefix.size();
        const char* end = url.data() + url.size();
        if (!url.empty() && end[-1] == '/')
            --end;
        int value = 0;
        const auto [ptr, ec] = std::from_chars(begin, end, value);
        if (ec == std::errc() && ptr == end && value > 0 && value < 65536)
            port = value;
    }
    return port;
}

HttpTransport::~HttpTransport()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        m_stopping = true;
    }
    m_wake.notify_all();
    // Waits for a request already being sent, so destruction can block until that request ends.
    m_worker.join();
}

void HttpTransport::Exchange(const std::string& function, const std::string& requestJson, ReplySink sink)
{
    if (m_port <= 0) {
        sink({false, {}, "the backend address is not http://127.0.0.1:PORT; only this machine's backend is used"});
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // The secret and the time-out are copied here, on the main thread, so the worker never
        // reads the secret store or a setting that may change.
        m_jobs.push_back({function, requestJson, AccountSecret(), Timeout(), std::move(sink)});
    }
    m_wake.notify_one();
}

void HttpTransport::Work()
{
    // One client kept for the worker's life, so requests reuse the connection.
    httplib::Client client(HOST, m_port > 0 ? m_port : 1);
    client.set_tcp_nodelay(true);
    client.set_keep_alive(true);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Tested before a job is taken: on shutdown, queued jobs are failed without being
            // sent.
            if (m_stopping) {
                for (auto& left : m_jobs)
                    left.sink({false, {}, "transport closed"});
                m_jobs.clear();
                return;
            }
            // The job is moved out so that the lock can end before the blocking call, and Exchange
            // can queue more meanwhile.
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        SetClientTimeout(client, job.timeoutSeconds);
        const auto res = client.Post(("/functions/" + job.function + "/invoke").c_str(),
                                     RequestHeaders(m_token, job.accountSecret), job.body, "application/json");
        // The errors name the cause, for the log a person reads when the
        // game shows its network notice.
        const std::string where = std::string("the backend at http://") + HOST + ":" + std::to_string(m_port);
        // Only status 200 counts as success. A reply without the secret header gives an empty
        // string, which leaves the stored secret as it is.
        if (!res)
            job.sink({false, {}, where + " could not be reached (" + httplib::to_string(res.error()) +
                                     "); is zubackend running there?"});
        else if (res->status == 401)
            job.sink({false, {}, where + " refused the token (HTTP 401): give zugame that backend's token "
                                     "(ZU_BACKEND_TOKEN or --backend-token-file)"});
        else if (res->status != 200)
            job.sink({false, {}, where + " answered HTTP " + std::to_string(res->status)});
        else
            job.sink({true, res->body, {}, res->get_header_value(SECRET_HEADER)});
    }
}

} // namespace platform

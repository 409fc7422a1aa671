// Requests per second of "start" against the stand-in backend: under load
// over loopback HTTP (a server of its own, one keep-alive connection per
// client thread, with latency percentiles), alone and mixed half and half
// with dia spends that write the ledger, with one raw keep-alive client,
// through the game's HTTP transport (worker thread and main-loop completion),
// and called in process. Loopback only; each case runs for a bounded time.
#include "backend/Backend.h"
#include "backend/BackendHttpServer.h"
#include "backend/Database.h"
#include "engine/MainLoop.h"
#include "platform/AccountSecretStore.h"
#include "platform/HttpTransport.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The server is created with this token, and the clients send the same one.
constexpr const char* TOKEN = "bench-token";

// One registered player: its "start" request and the secret it presents.
struct Player {
    // Register fills this struct by position, so the order of the members matters.
    std::string startRequest;
    std::string secret;
    // A dia spend of 10 (answered, and written to the ledger, whether the
    // player still has the dia or not).
    std::string spendRequest;
};

// A backend on a WAL database file.
struct BenchBackend {
    // The process id keeps runs side by side apart. Within one process the path is the same each
    // time, so only one BenchBackend may exist at once.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zu-bench-" + std::to_string(::getpid()) + ".sqlite");
    std::unique_ptr<backend::Backend> be;

    BenchBackend()
    {
        // Clears files that an earlier process with the same id may have left, so that the run
        // starts with an empty database.
        Remove();
        be = std::make_unique<backend::Backend>(backend::BackendOptions{path.string(), {}});
    }
    ~BenchBackend()
    {
        // The backend is destroyed before its database files are deleted.
        be.reset();
        Remove();
    }
    void Remove()
    {
        // SQLite keeps the write-ahead log and its shared-memory index in side files with these
        // suffixes. Removing a file that does not exist is no error here.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }

    Player Register(const std::string& did)
    {
        // Registers in process, without HTTP: the first start creates the account, the reply's
        // JSON gives the uid and the reply itself carries the secret. Both later request bodies
        // are serialized once here, so the timed loops do not pay for building JSON.
        const nlohmann::json first = {{"method", "start_first"}, {"utc", 0}, {"uid", "100000"}, {"did", did}};
        const backend::BackendReply reply = be->Serve("zaff_start_new", first.dump(), {});
        const auto uid = nlohmann::json::parse(reply.json)["uid"];
        return {nlohmann::json{{"method", "start"}, {"uid", uid}, {"did", did}, {"pre_check", 1}, {"major_ver", 1},
                               {"minor_ver", 0}, {"platform", "android"}}
                    .dump(),
                reply.accountSecret,
                nlohmann::json{{"method", "release_magic_slot"}, {"uid", uid}, {"did", did}, {"pre_check", 1},
                               {"use_dia", 10}, {"add_dia", 0}, {"dia", 0}, {"dum_dia", 0}, {"dia_trace", ""},
                               {"magic_index", 0}}
                    .dump()};
    }

    // Every account's count equals what its ledger rows add up to.
    bool LedgerBalanced()
    {
        // Opens its own connection to the same file and counts the accounts whose stored dia
        // differs from the sum over their ledger rows with result 1. Rows that add 50 and use 10
        // must leave 40; COALESCE makes an account without rows compare against 0.
        backend::Database db(path.string());
        auto st = db.Prepare(
            "SELECT COUNT(*) FROM accounts a WHERE a.server_dia <> (SELECT COALESCE(SUM(add_dia + accepted_dum -"
            " use_dia), 0) FROM dia_ledger l WHERE l.uid = a.uid AND l.result = 1)");
        return st.Step() && st.Int(0) == 0;
    }
};

// Both headers are needed: the token is common to all clients, the secret belongs to one player.
httplib::Headers HeadersFor(const Player& player)
{
    return {{"Authorization", std::string("Bearer ") + TOKEN},
            {backend::BackendHttpServer::SECRET_HEADER, player.secret}};
}

bool Accepted(const httplib::Result& res, bool spend)
{
    // Status 200 alone is not enough; the body must also contain the marker of the request that
    // was sent. A result without a response, as after a connection error, counts as not accepted.
    return res && res->status == 200 &&
           res->body.find(spend ? "\"release_magic_slot\"" : "\"startstart\"") != std::string::npos;
}

// Connections clients, each a thread with its own player and keep-alive
// connection, sending requests back to back for a fixed time: "start" only,
// or "start" and a dia spend in turn.
void RunLoad(benchmark::State& state, bool mixed)
{
    const int connections = static_cast<int>(state.range(0));
    constexpr auto DURATION = std::chrono::seconds(3);
    BenchBackend bb;
    // Players are registered before the server starts and outside the timed loop.
    std::vector<Player> players;
    for (int i = 0; i < connections; ++i)
        players.push_back(bb.Register("load-phone-" + std::to_string(i)));
    backend::BackendHttpServer server(*bb.be, TOKEN);
    // Port 0 lets the system pick a free port, which Bind returns for the clients to use.
    const int port = server.Bind(0);
    if (port <= 0 || !server.Start()) {
        state.SkipWithError("cannot serve on loopback");
        return;
    }

    // Each client writes only to its own vector, so recording a latency needs no lock.
    std::vector<std::vector<float>> latencies(static_cast<size_t>(connections));
    // The counter also protects firstFailure: only the thread that raises it from 0 writes the
    // text, and it is read after all threads have been joined.
    std::atomic<int> failures{0};
    std::string firstFailure;
    int64_t total = 0;
    for (auto _ : state) {
        std::vector<std::thread> clients;
        // All clients share one end time, set before the first thread starts. It is checked only
        // between requests, so a request under way is finished and counted, and a run can last
        // slightly longer than 3 s.
        const auto end = std::chrono::steady_clock::now() + DURATION;
        for (int i = 0; i < connections; ++i) {
            // The index is captured by value because the loop variable changes while the threads
            // run.
            clients.emplace_back([&, i] {
                httplib::Client client(backend::BackendHttpServer::HOST, port);
                // Without this, small writes could be held back waiting for an acknowledgement,
                // which would show up as latency.
                client.set_tcp_nodelay(true);
                client.set_keep_alive(true);
                const httplib::Headers headers = HeadersFor(players[static_cast<size_t>(i)]);
                const Player& player = players[static_cast<size_t>(i)];
                auto& mine = latencies[static_cast<size_t>(i)];
                // Room for 200,000 samples up front avoids reallocations between measured
                // requests.
                mine.reserve(200'000);
                // With mixed the requests go start, spend, start and so on; without it spend stays
                // false.
                for (bool spend = false; std::chrono::steady_clock::now() < end; spend = mixed && !spend) {
                    const std::string& body = spend ? player.spendRequest : player.startRequest;
                    const auto t0 = std::chrono::steady_clock::now();
                    const auto res = client.Post("/functions/zaff_start_new/invoke", headers, body, "application/json");
                    const auto t1 = std::chrono::steady_clock::now();
                    if (!Accepted(res, spend)) {
                        if (failures++ == 0)
                            firstFailure = res ? "status " + std::to_string(res->status) + " " + res->body.substr(0, 80)
                                               : "http: " + httplib::to_string(res.error()) + " after " +
                                                     std::to_string(std::chrono::duration<double>(t1 - t0).count()) +
                                                     " s, request " + std::to_string(mine.size());
                        // Only this client stops; the others go on until the end time.
                        return;
                    }
                    mine.push_back(std::chrono::duration<float, std::micro>(t1 - t0).count());
                }
            });
        }
        // The latencies and firstFailure may be read only after this join.
        for (auto& c : clients)
            c.join();
    }
    server.Stop();
    // A single failed request voids the whole case, so no figures are reported from a partly
    // failed run.
    if (failures > 0) {
        state.SkipWithError(("a request failed: " + firstFailure).c_str());
        return;
    }
    std::vector<float> all;
    for (const auto& mine : latencies)
        all.insert(all.end(), mine.begin(), mine.end());
    total = static_cast<int64_t>(all.size());
    if (all.empty()) {
        state.SkipWithError("no request completed");
        return;
    }
    std::sort(all.begin(), all.end());
    // Takes the sample at the rounded-down position in the sorted list: with 1000 samples, 0.99 *
    // 999 = 989.01 gives index 989. An empty list has been ruled out above.
    const auto at = [&](double q) { return static_cast<double>(all[static_cast<size_t>(q * (all.size() - 1))]); };
    state.SetItemsProcessed(total);
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    // Checked after the server has stopped, so no request changes the ledger meanwhile.
    state.counters["ledger_ok"] = bb.LedgerBalanced() ? 1 : 0;
}
void BM_StartLoad(benchmark::State& state) { RunLoad(state, false); }
// One iteration is already the whole timed run. Real time is used because the main thread mostly
// waits in join and uses hardly any CPU time.
BENCHMARK(BM_StartLoad)->ArgName("connections")->Arg(1)->Arg(8)->Arg(32)->Iterations(1)->UseRealTime();

// Half "start", half dia spends: the mix the game really sends.
void BM_StartAndDiaLoad(benchmark::State& state) { RunLoad(state, true); }
BENCHMARK(BM_StartAndDiaLoad)->ArgName("connections")->Arg(8)->Arg(32)->Iterations(1)->UseRealTime();

void BM_StartOverHttp(benchmark::State& state)
{
    BenchBackend bb;
    const Player player = bb.Register("bench-phone");
    backend::BackendHttpServer server(*bb.be, TOKEN);
    const int port = server.Bind(0);
    if (port <= 0 || !server.Start()) {
        state.SkipWithError("cannot serve on loopback");
        return;
    }
    // One client for all iterations, so the connection can be reused and its setup does not weigh
    // on each request.
    httplib::Client client(backend::BackendHttpServer::HOST, port);
    client.set_tcp_nodelay(true);
    client.set_keep_alive(true);
    const httplib::Headers headers = HeadersFor(player);
    for (auto _ : state) {
        auto res = client.Post("/functions/zaff_start_new/invoke", headers, player.startRequest, "application/json");
        if (!Accepted(res, false)) {
            state.SkipWithError("request failed");
            break;
        }
        benchmark::DoNotOptimize(res->body.data());
    }
    // kIsRate divides the count by the measured time, which gives requests per second.
    state.counters["req/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartOverHttp)->MinTime(1.0)->UseRealTime();

void BM_StartThroughHttpTransport(benchmark::State& state)
{
    BenchBackend bb;
    const Player player = bb.Register("bench-phone");
    backend::BackendHttpServer server(*bb.be, TOKEN);
    const int port = server.Bind(0);
    if (port <= 0 || !server.Start()) {
        state.SkipWithError("cannot serve on loopback");
        return;
    }
    const auto secretFile = bb.path.string() + ".secret";
    // The transport takes the secret from a file, so the registered player's secret is stored
    // there before the first call.
    platform::AccountSecretStore(secretFile).Replace(player.secret);
    platform::HttpTransport transport(port, TOKEN);
    transport.KeepAccountSecretIn(secretFile);
    // Drops callbacks left over in the shared main loop, so that drain below handles only this
    // case's work.
    engine::main_loop().clear();
    for (auto _ : state) {
        bool done = false;
        bool ok = false;
        // The callback writes to locals of this iteration, so the iteration must not end before
        // done is set.
        transport.Invoke("zaff_start_new", player.startRequest, [&](const platform::InvokeResult& r) {
            done = true;
            ok = r.ok && r.payload.find("\"startstart\"") != std::string::npos;
        });
        // Drains without sleeping, so the measured time includes no polling delay.
        while (!done)
            engine::main_loop().drain();
        if (!ok) {
            state.SkipWithError("request failed");
            break;
        }
    }
    // BenchBackend removes only the database files, so this one is deleted here.
    std::filesystem::remove(secretFile);
    state.counters["req/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartThroughHttpTransport)->MinTime(1.0)->UseRealTime();

void BM_StartInProcess(benchmark::State& state)
{
    // No server and no socket: compared with the HTTP cases, this shows what the transport adds.
    BenchBackend bb;
    const Player player = bb.Register("bench-phone");
    for (auto _ : state)
        benchmark::DoNotOptimize(bb.be->Serve("zaff_start_new", player.startRequest, player.secret));
    state.counters["req/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartInProcess)->MinTime(1.0);

// One dia spend written to the ledger, called in process: the writer's cost.
void BM_DiaSpendInProcess(benchmark::State& state)
{
    BenchBackend bb;
    const Player player = bb.Register("bench-phone");
    for (auto _ : state)
        benchmark::DoNotOptimize(bb.be->Serve("zaff_start_new", player.spendRequest, player.secret));
    state.counters["req/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Without UseRealTime the rate is based on this thread's CPU time, so time it spends blocked is
// not included.
BENCHMARK(BM_DiaSpendInProcess)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();

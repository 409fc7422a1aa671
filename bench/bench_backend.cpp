// Requests per second of "start" against the stand-in backend: over loopback
// HTTP with a raw keep-alive client, through the game's HTTP transport (worker
// thread and main-loop completion), and called in process. Loopback only;
// each case runs for a bounded time.
#include "backend/Backend.h"
#include "backend/BackendHttpServer.h"
#include "engine/MainLoop.h"
#include "platform/HttpTransport.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

constexpr const char* TOKEN = "bench-token";

// A backend on a WAL database file with one registered player.
struct BenchBackend {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zu-bench-" + std::to_string(::getpid()) + ".sqlite");
    std::unique_ptr<backend::Backend> be;
    std::string startRequest;

    BenchBackend()
    {
        Remove();
        be = std::make_unique<backend::Backend>(backend::BackendOptions{path.string(), {}});
        const auto reply = nlohmann::json::parse(be->Handle(
            "zaff_start_new", R"({"method":"start_first","utc":0,"uid":"100000","did":"bench-phone"})"));
        startRequest = nlohmann::json{{"method", "start"},     {"uid", reply["uid"]}, {"did", "bench-phone"},
                                      {"pre_check", 1},        {"major_ver", 1},      {"minor_ver", 0},
                                      {"platform", "android"}}
                           .dump();
    }
    ~BenchBackend()
    {
        be.reset();
        Remove();
    }
    void Remove()
    {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }
};

void BM_StartOverHttp(benchmark::State& state)
{
    BenchBackend bb;
    backend::BackendHttpServer server(*bb.be, TOKEN);
    const int port = server.Bind(0);
    if (port <= 0 || !server.Start()) {
        state.SkipWithError("cannot serve on loopback");
        return;
    }
    httplib::Client client(backend::BackendHttpServer::HOST, port);
    client.set_tcp_nodelay(true);
    client.set_keep_alive(true);
    const httplib::Headers headers = {{"Authorization", std::string("Bearer ") + TOKEN}};
    for (auto _ : state) {
        auto res = client.Post("/functions/zaff_start_new/invoke", headers, bb.startRequest, "application/json");
        if (!res || res->status != 200) {
            state.SkipWithError("request failed");
            break;
        }
        benchmark::DoNotOptimize(res->body.data());
    }
    state.counters["req/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartOverHttp)->MinTime(1.0)->UseRealTime();

void BM_StartThroughHttpTransport(benchmark::State& state)
{
    BenchBackend bb;
    backend::BackendHttpServer server(*bb.be, TOKEN);
    const int port = server.Bind(0);
    if (port <= 0 || !server.Start()) {
        state.SkipWithError("cannot serve on loopback");
        return;
    }
    platform::HttpTransport transport(port, TOKEN);
    engine::main_loop().clear();
    for (auto _ : state) {
        bool done = false;
        bool ok = false;
        transport.Invoke("zaff_start_new", bb.startRequest, [&](const platform::InvokeResult& r) {
            done = true;
            ok = r.ok;
        });
        while (!done)
            engine::main_loop().drain();
        if (!ok) {
            state.SkipWithError("request failed");
            break;
        }
    }
    state.counters["req/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartThroughHttpTransport)->MinTime(1.0)->UseRealTime();

void BM_StartInProcess(benchmark::State& state)
{
    BenchBackend bb;
    for (auto _ : state)
        benchmark::DoNotOptimize(bb.be->Handle("zaff_start_new", bb.startRequest));
    state.counters["req/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartInProcess)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();

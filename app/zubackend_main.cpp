// zubackend: the stand-in backend served over HTTP on 127.0.0.1.
//
//   zubackend [--port N] [--db PATH] [--data-dir DIR] [--token TOKEN | --token-file PATH]
//   zubackend admin [--db PATH] [--data-dir DIR] maintenance on|off
//   zubackend admin ... ban UID on|off
//   zubackend admin ... update-must VERSION|off      (VERSION = MAJOR.MINOR)
//   zubackend admin ... update-need VERSION|off
//   zubackend admin ... rebirth-codes UID   (new codes for the kept rebirth saves)
//   zubackend admin ... offerwall UID AMOUNT (the account's offer-wall balance)
//
// The token comes from --token, else the environment variable
// ZU_BACKEND_TOKEN, else a fresh random one written to --token-file (by
// default <data-dir>/backend.token, readable by the owner only). It is never
// printed or logged, and neither are the account secrets the requests carry
// in their X-ZU-Account-Secret header.
#include "backend/Backend.h"
#include "backend/BackendHttpServer.h"
#include "backend/SecureRandom.h"
#include "engine/FileUtil.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct Args {
    int port = 0;
    std::string db;
    std::string dataDir = ".";
    std::string token;
    std::string tokenFile;
    std::vector<std::string> rest;
    bool ok = true;
    bool help = false;
};

Args Parse(int argc, char** argv, int from)
{
    Args a;
    for (int i = from; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                a.ok = false;
                return {};
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--port") {
            try {
                a.port = std::stoi(next());
            } catch (...) {
                a.ok = false;
            }
            if (a.port < 0 || a.port > 65535)
                a.ok = false;
        } else if (arg == "--db") {
            a.db = next();
        } else if (arg == "--data-dir") {
            a.dataDir = next();
        } else if (arg == "--token") {
            a.token = next();
        } else if (arg == "--token-file") {
            a.tokenFile = next();
        } else if (arg.rfind("--", 0) == 0) {
            a.ok = false;
        } else {
            a.rest.push_back(arg);
        }
    }
    if (a.db.empty())
        a.db = (std::filesystem::path(a.dataDir) / "backend.sqlite").string();
    if (a.tokenFile.empty())
        a.tokenFile = (std::filesystem::path(a.dataDir) / "backend.token").string();
    return a;
}

constexpr const char* kUsage =
    "usage: zubackend [--port N] [--db PATH] [--data-dir DIR] [--token TOKEN | --token-file PATH]\n"
    "       zubackend admin [--db PATH] [--data-dir DIR] maintenance on|off\n"
    "       zubackend admin ... ban UID on|off\n"
    "       zubackend admin ... update-must MAJOR.MINOR|off\n"
    "       zubackend admin ... update-need MAJOR.MINOR|off\n"
    "       zubackend admin ... rebirth-codes UID\n"
    "       zubackend admin ... offerwall UID AMOUNT\n"
    "  --data-dir DIR  the database and token file (default: the current folder;\n"
    "                  made, readable by you only, when it does not exist)\n"
    "  --token-file    where the token is written (default DIR/backend.token);\n"
    "                  zugame --backend reads it with --backend-token-file\n";

int Usage()
{
    std::cerr << kUsage;
    return 2;
}

bool OnOff(const std::string& word, bool& out)
{
    if (word == "on")
        return out = true, true;
    if (word == "off")
        return out = false, true;
    return false;
}

int Admin(const Args& a)
{
    const auto& r = a.rest;
    backend::Backend be({a.db, {}});
    bool on = false;
    if (r.size() == 2 && r[0] == "maintenance" && OnOff(r[1], on)) {
        be.SetServerRepair(on);
    } else if (r.size() == 3 && r[0] == "ban" && OnOff(r[2], on)) {
        if (!be.SetBanned(r[1], on)) {
            std::cerr << "no such account\n";
            return 1;
        }
    } else if (r.size() == 2 && (r[0] == "update-must" || r[0] == "update-need")) {
        const std::string version = r[1] == "off" ? "" : r[1];
        const bool done = r[0] == "update-must" ? be.SetUpdateMustBelow(version) : be.SetUpdateNeedBelow(version);
        if (!done) {
            std::cerr << "not a version: use MAJOR.MINOR\n";
            return 1;
        }
    } else if (r.size() == 3 && r[0] == "offerwall") {
        long long amount = -1;
        const auto [end, ec] = std::from_chars(r[2].data(), r[2].data() + r[2].size(), amount);
        if (ec != std::errc() || end != r[2].data() + r[2].size() || !be.SetOfferWallBalance(r[1], amount)) {
            std::cerr << "no such account, or not an amount\n";
            return 1;
        }
    } else if (r.size() == 2 && r[0] == "rebirth-codes") {
        // The codes go to the operator's terminal only: the server keeps their
        // hashes and never logs them.
        const auto issued = be.IssueRebirthCodes(r[1]);
        if (issued.empty()) {
            std::cerr << "no rebirth saves for this account\n";
            return 1;
        }
        for (const auto& entry : issued)
            std::cout << "rebirth " << entry.rebirthId << " at " << entry.at << " stage " << entry.stage << " code "
                      << entry.code << "\n";
        return 0;
    } else {
        return Usage();
    }
    std::cout << "ok\n";
    return 0;
}

std::string ResolveToken(const Args& a)
{
    if (!a.token.empty())
        return a.token;
    if (const char* env = std::getenv("ZU_BACKEND_TOKEN"); env && *env)
        return env;
    const std::string token = backend::SecureRandom::HexToken(32);
    const mode_t old = umask(077);
    std::ofstream out(a.tokenFile, std::ios::trunc);
    umask(old);
    out << token << "\n";
    if (!out) {
        std::cerr << "cannot write the token file\n";
        return {};
    }
    std::cerr << "token written to " << a.tokenFile << "\n";
    return token;
}

backend::BackendHttpServer* g_server = nullptr;

void OnSignal(int)
{
    if (g_server)
        g_server->Stop();
}

} // namespace

int main(int argc, char** argv)
{
    const bool admin = argc > 1 && std::string(argv[1]) == "admin";
    const Args args = Parse(argc, argv, admin ? 2 : 1);
    if (args.help) {
        std::cout << kUsage;
        return 0;
    }
    if (!args.ok || (!admin && !args.rest.empty()))
        return Usage();
    if (auto problem = engine::prepare_data_folder(args.dataDir)) {
        std::cerr << "zubackend: " << *problem << "\n";
        return 1;
    }
    try {
        if (admin)
            return Admin(args);
        const std::string token = ResolveToken(args);
        if (token.empty())
            return 1;
        backend::Backend be({args.db, {}});
        backend::BackendHttpServer server(be, token);
        const int port = server.Bind(args.port);
        if (port <= 0) {
            std::cerr << "cannot bind 127.0.0.1:" << args.port << "\n";
            return 1;
        }
        std::cout << "listening on http://127.0.0.1:" << port << std::endl;
        g_server = &server;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        server.Listen();
        g_server = nullptr;
    } catch (const std::exception& e) {
        std::cerr << "zubackend: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

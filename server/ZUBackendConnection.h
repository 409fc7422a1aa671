#pragma once
// How the game reaches its backend, chosen at start: the in-process backend
// on a SQLite file in the data folder (the default, no server needed), or a
// `zubackend` on this machine when an address is given
// (--backend http://127.0.0.1:PORT) with its bearer token (the option, else
// the environment variable ZU_BACKEND_TOKEN).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/CloudTransport.h"

namespace backend {
class Backend;
}

struct ZUBackendOptions {
    // Empty: in-process.
    std::string backendUrl;
    // Empty: ZU_BACKEND_TOKEN from the environment.
    std::string token;
    // Where the in-process database lives; empty keeps it in memory.
    std::filesystem::path dataFolder;
};

class ZUBackendConnection {
public:
    static constexpr const char* DATABASE_FILE = "backend.sqlite";
    static constexpr const char* TOKEN_ENV = "ZU_BACKEND_TOKEN";

    // Never null. An address the HTTP transport refuses gives a transport
    // whose every request fails (logged), so the game shows its network
    // notice instead of talking to somewhere else.
    // The account secret is kept in the data folder when one is given.
    static std::shared_ptr<platform::CloudTransport> MakeTransport(const ZUBackendOptions& options);
    // The default of a running App: in-process in its data folder.
    static std::shared_ptr<platform::CloudTransport> MakeDefaultTransport();
    // The in-process transport over a backend made by the caller (tests,
    // tools); the transport keeps the backend alive.
    static std::shared_ptr<platform::CloudTransport> InProcess(std::shared_ptr<backend::Backend> backend);

private:
    static std::shared_ptr<platform::CloudTransport> MakeBareTransport(const ZUBackendOptions& options);
};

#include "server/ZUBackendConnection.h"

#include <cstdlib>
#include <system_error>

#include <spdlog/spdlog.h>

#include "backend/Backend.h"
#include "engine/App.h"
#include "engine/DataResources.h"
#include "platform/HttpTransport.h"
#include "platform/InProcessTransport.h"

namespace {
// The backend's proof that this device holds its account lives beside the
// save, whichever transport is used.
std::shared_ptr<platform::CloudTransport> WithSecretFile(std::shared_ptr<platform::CloudTransport> transport,
                                                         const std::filesystem::path& dataFolder)
{
    if (!dataFolder.empty())
        transport->KeepAccountSecretIn(dataFolder / platform::AccountSecretStore::FILE_NAME);
    return transport;
}
} // namespace

std::shared_ptr<platform::CloudTransport> ZUBackendConnection::MakeTransport(const ZUBackendOptions& options)
{
    return WithSecretFile(MakeBareTransport(options), options.dataFolder);
}

std::shared_ptr<platform::CloudTransport> ZUBackendConnection::MakeBareTransport(const ZUBackendOptions& options)
{
    if (!options.backendUrl.empty()) {
        std::string token = options.token;
        if (token.empty())
            if (const char* env = std::getenv(TOKEN_ENV))
                token = env;
        // Neither the address's token nor the token itself goes to the log.
        spdlog::info("backend: HTTP at {}", options.backendUrl);
        return platform::HttpTransport::FromUrl(options.backendUrl, std::move(token));
    }
    backend::BackendOptions backendOptions;
    if (!options.dataFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataFolder, ec);
        backendOptions.databasePath = (options.dataFolder / DATABASE_FILE).string();
    }
    // The backend prices from the data file this game reads.
    if (auto data = engine::resolve_data_path("db/zudb"); data && !engine::content_dir().empty())
        backendOptions.dataFilePath = data->string();
    try {
        return InProcess(std::make_shared<backend::Backend>(backendOptions));
    } catch (const std::exception& e) {
        // A database that cannot be opened: every request fails, and the
        // game shows its network notice.
        spdlog::error("backend: cannot open {}: {}", backendOptions.databasePath, e.what());
        return std::make_shared<platform::InProcessTransport>(
            [](const std::string&, const std::string&) -> std::string { throw std::runtime_error("no backend"); });
    }
}

std::shared_ptr<platform::CloudTransport> ZUBackendConnection::MakeDefaultTransport()
{
    ZUBackendOptions options;
    if (engine::App* app = engine::App::current())
        options.dataFolder = app->config().data_folder;
    return MakeTransport(options);
}

std::shared_ptr<platform::CloudTransport> ZUBackendConnection::InProcess(std::shared_ptr<backend::Backend> backend)
{
    // The account secret travels beside the JSON, as over HTTP.
    return std::make_shared<platform::InProcessTransport>(platform::InProcessTransport::SecretHandler(
        [backend = std::move(backend)](const std::string& function, const std::string& json,
                                       const std::string& secret) {
            backend::BackendReply reply = backend->Serve(function, json, secret);
            return platform::InProcessTransport::Reply{std::move(reply.json), std::move(reply.accountSecret)};
        }));
}

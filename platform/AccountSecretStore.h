#pragma once
// The account secret the backend handed this device. The transport presents
// it with every request, outside the JSON body, and keeps a new one when a
// reply brings it. It lives in a file of the data folder, readable by the
// owner only, so it outlives the run. Never logged. Main thread only.
#include <filesystem>
#include <string>

namespace platform {

class AccountSecretStore {
public:
    static constexpr const char* FILE_NAME = "account.secret";

    // Without a file the secret lasts as long as the store.
    explicit AccountSecretStore(std::filesystem::path file = {});

    // Empty until the backend hands one over.
    const std::string& Value() const { return m_value; }
    // Keeps the new secret; false when the file could not be written (the
    // secret is still presented during this run).
    bool Replace(const std::string& secret);

private:
    std::filesystem::path m_file;
    std::string m_value;
};

} // namespace platform

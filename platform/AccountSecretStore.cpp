#include "platform/AccountSecretStore.h"

#include "engine/FileUtil.h"

namespace platform {

namespace {
// A secret is one line of printable ASCII; anything else in the file is not
// one of ours and is not sent.
bool Plausible(const std::string& text)
{
    if (text.empty() || text.size() > 256)
        return false;
    for (char c : text) {
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}
} // namespace

AccountSecretStore::AccountSecretStore(std::filesystem::path file) : m_file(std::move(file))
{
    if (m_file.empty())
        return;
    if (auto text = engine::read_file(m_file)) {
        while (!text->empty() && (text->back() == '\n' || text->back() == '\r'))
            text->pop_back();
        if (Plausible(*text))
            m_value = std::move(*text);
    }
}

bool AccountSecretStore::Replace(const std::string& secret)
{
    if (!Plausible(secret))
        return false;
    m_value = secret;
    return m_file.empty() || engine::write_file_atomic(m_file, secret + "\n");
}

} // namespace platform

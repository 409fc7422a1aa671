#pragma once
// Which client versions must or should update. A client sends only the
// second and third parts of its version ("major_ver", "minor_ver").
#include <optional>
#include <string>

namespace backend {

struct AppVersion {
    long major = 0;
    long minor = 0;
    // Parses "MAJOR.MINOR" (both whole numbers); nothing on anything else.
    static std::optional<AppVersion> Parse(const std::string& text);
    bool operator<(const AppVersion& other) const;
};

struct UpdateFlags {
    bool must = false;
    bool need = false;
};

class VersionPolicy {
public:
    VersionPolicy(std::optional<AppVersion> mustBelow, std::optional<AppVersion> needBelow)
        : m_mustBelow(mustBelow), m_needBelow(needBelow)
    {
    }

    // Each flag is set for a client strictly below its own bound.
    UpdateFlags Evaluate(const AppVersion& client) const;

private:
    std::optional<AppVersion> m_mustBelow;
    std::optional<AppVersion> m_needBelow;
};

} // namespace backend

#pragma once
// The account secrets test requests present, kept per device as the game
// keeps one in its data folder. A request's device is its "did", else the
// device its uid was last served on.
#include "backend/Backend.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace backend::testing {

class ClientDevices {
public:
    using json = nlohmann::json;

    std::string DeviceOf(const json& request) const
    {
        if (request.contains("did") && request["did"].is_string())
            return request["did"].get<std::string>();
        if (request.contains("uid") && request["uid"].is_string()) {
            const auto it = m_deviceOfUid.find(request["uid"].get<std::string>());
            if (it != m_deviceOfUid.end())
                return it->second;
        }
        return {};
    }
    std::string SecretOf(const std::string& device) const
    {
        const auto it = m_secrets.find(device);
        return it == m_secrets.end() ? std::string() : it->second;
    }

    // Sends `request` as `device` would, and keeps what the reply hands over.
    json Call(Backend& backend, const std::string& function, const json& request, const std::string& device)
    {
        const BackendReply served = backend.Serve(function, request.dump(), SecretOf(device));
        const json reply = json::parse(served.json);
        if (!served.accountSecret.empty())
            m_secrets[device] = served.accountSecret;
        std::string uid = reply.contains("regist") ? reply.value("uid", "") : "";
        if (uid.empty() && request.contains("uid") && request["uid"].is_string() && reply.value("result", 0) == 1)
            uid = request["uid"].get<std::string>();
        if (!uid.empty() && !device.empty())
            m_deviceOfUid[uid] = device;
        return reply;
    }
    json Call(Backend& backend, const std::string& function, const json& request)
    {
        return Call(backend, function, request, DeviceOf(request));
    }

private:
    std::map<std::string, std::string> m_secrets;
    std::map<std::string, std::string> m_deviceOfUid;
};

} // namespace backend::testing

#pragma once
// The table from a reply's "method" to its handler. Each subsystem registers
// the handlers of its own reply methods from its Register... function (the
// client's own start-up, dia and transfer replies from RegisterServer), so the
// cloud-function client's core never grows a member per reply. A reply whose
// method nobody registered takes the client's "not in the table" path: ERROR
// notification and message 47.
//
// One table per App (Current()), filled before the first request. Main
// thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Json.h"

class ZULambdaAPI;

class ZUReplyRegistry {
public:
    using Json = engine::json::Json;
    // The client that received the reply (for SynchDia, NotifyRequest...)
    // and the decoded reply.
    using Handler = std::function<void(ZULambdaAPI& api, const Json& dict)>;

    // The running App's table.
    static ZUReplyRegistry& Current();

    // Throws std::invalid_argument for an empty method or handler and for a
    // method registered twice: two owners of one reply is a wiring fault.
    void Add(const std::string& method, Handler handler);
    // The handler of a method, or null.
    const Handler* Find(std::string_view method) const;
    bool Has(std::string_view method) const { return Find(method) != nullptr; }

private:
    std::map<std::string, Handler, std::less<>> _handlers;
};

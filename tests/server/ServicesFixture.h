#pragma once
// The options fixture's main scene (its data folder, the client on a
// scripted transport) with the offer-wall handler, the banner handler and the
// analytics component placed as the game's scenes place them.
#include "shell/options/OptionsFixture.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "platform/AnalyticsSink.h"
#include "platform/InProcessTransport.h"
#include "platform/OfferWall.h"
#include "server/KWAnalytics.h"
#include "server/ZUTapJoyHandler.h"

namespace services_test {

class ServicesFixture : public options_test::OptionsFixture {
protected:
    // The offer-wall service's server: one balance, answers counted.
    int64_t wallBalance = 0;
    int wallBalanceAnswers = 0;
    std::shared_ptr<platform::InProcessTransport> wallTransport =
        std::make_shared<platform::InProcessTransport>([this](const std::string&, const std::string& text) {
            const auto req = nlohmann::json::parse(text);
            if (req["method"] == "offerwall_balance") {
                ++wallBalanceAnswers;
                return nlohmann::json{{"result", 1}, {"balance", wallBalance}}.dump();
            }
            const int64_t amount = req["amount"];
            if (amount > wallBalance)
                return nlohmann::json{{"result", 0}, {"error_code", "not_enough"}}.dump();
            wallBalance -= amount;
            return nlohmann::json{{"result", 1}, {"spent", amount}, {"balance", wallBalance}}.dump();
        });

    // The offer-wall client's object with its handler, on the miniature server.
    ZUTapJoyHandler& TapJoy()
    {
        auto& handler = engine::create_object("TapjoyClient").add_component<ZUTapJoyHandler>();
        handler.SetOfferWall(std::make_shared<platform::OfferWall>(wallTransport, [] { return std::string("uid"); }));
        // Its start asks for the balance.
        H().step();
        return handler;
    }

    std::vector<nlohmann::json> AnalyticsLines()
    {
        std::vector<nlohmann::json> out;
        const auto lines = engine::read_lines(data.path() / platform::AnalyticsSink::FILE_NAME);
        for (const std::string& line : lines.value_or(std::vector<std::string>{}))
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

} // namespace services_test

/*
 * Finds the scene's analytics component and passes its events to a sink. Instance searches on
 * first use, then keeps the component across scene loads. awake makes the sink and records the
 * session before any event can reach it; events sent earlier are dropped.
 */
#include "server/KWAnalytics.h"

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"

engine::Ref<KWAnalytics> KWAnalytics::_api;

KWAnalytics* KWAnalytics::Instance()
{
    if (KWAnalytics* api = _api.get())
        return api;
    // A failed search is not remembered, so each further call searches again and logs again until
    // a component exists.
    KWAnalytics* found = engine::find_first<KWAnalytics>();
    if (!found) {
        spdlog::error("KWAnalytics: one active analytics component is needed in the scene");
        return nullptr;
    }
    _api = found;
    engine::keep_across_loads(&found->game_object());
    return found;
}

void KWAnalytics::awake()
{
    const auto& folder = engine::app().application().data_folder();
    // An empty folder must stay an empty path: joined with the file name it would become a
    // relative path in the working directory.
    _sink = std::make_unique<platform::AnalyticsSink>(folder.empty() ? std::filesystem::path()
                                                                     : folder / platform::AnalyticsSink::FILE_NAME);
    _sink->Session(engine::app().application().version(), APP_ID);
}

void KWAnalytics::Send(const std::string& category, const std::string& action, const std::string& label)
{
    if (_sink)
        _sink->Event(category, action, label, EVENT_VALUE);
}

void KWAnalytics::CustomEvent(const std::string& name, const nlohmann::json& params)
{
    if (_sink)
        _sink->Custom(name, params);
}

std::string KWAnalytics::AdLabel(int sIndex, bool withAd)
{
    std::string label;
    switch (sIndex) {
    case 0: label = "Speed2"; break;
    case 3: label = "Power10"; break;
    case 10: label = "GetGold"; break;
    default: label = "Other"; break;
    }
    // AdLabel(3, false) gives "Power10_NoAd", and an unlisted index such as 5 gives "Other_NoAd".
    return withAd ? label : label + "_NoAd";
}

std::string KWAnalytics::MagicLabel(int magicIndex)
{
    // Indexes count from 0 and labels from 1, so 9 gives "M10" while 10 is already "other".
    if (magicIndex < 0 || magicIndex > 9)
        return "other";
    return "M" + std::to_string(magicIndex + 1);
}

#pragma once
// The game's analytics: one operation per game event, each sent as
// (category, action, label, value 1), and the named custom events a few
// controllers send with their own parameters. Fire-and-forget: nothing in
// the game waits for or depends on them. The sink is platform::AnalyticsSink,
// one JSON line per event in "analytics.jsonl" of the data folder.
//
// A component of a scene object of the first scene, found by Instance() and
// kept across scene loads. At creation it records the app's version and
// identifier. Senders call the events through Instance(), which is null (with
// an error logged) when no scene has the component; then nothing is sent.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "platform/AnalyticsSink.h"

class KWAnalytics : public engine::Component {
public:
    static constexpr const char* APP_ID = "com.zu.idlebattle";
    static constexpr int64_t EVENT_VALUE = 1;

    static KWAnalytics* Instance();

    void Init() {}

    void EventStart() { Send("System", "Start", "First"); }
    void EventMakeNickName() { Send("System", "MakeNickName", "First"); }
    void EventRevive() { Send("System", "Revive", "Some"); }
    void EventMinionRefreshShop(bool isFree) { Send("Minion", "Refresh", isFree ? "Free" : "Dia"); }
    void EventMinionBuy(int mIndex, bool isDia) { Send("Minion", BuyAction(isDia), std::to_string(mIndex)); }
    void EventMinionRevolution(int revIndex) { Send("Minion", "Revolution", std::to_string(revIndex)); }
    void EventRelicRefreshShop(bool isFree) { Send("Treasure", "Refresh", isFree ? "Free" : "Dia"); }
    void EventRelicBuy(int rIndex, bool isDia) { Send("Treasure", BuyAction(isDia), std::to_string(rIndex)); }
    void EventRelicRevolution(int revIndex) { Send("Treasure", "Revolution", std::to_string(revIndex)); }
    void EventLeagueEnter() { Send("League", "Enter", "League"); }
    void EventLeagueMatch() { Send("League", "Match", "Free"); }
    void EventLeagueChangeEnemy() { Send("League", "Change", "Dia3"); }
    // sIndex is the shop's SHOP_INDEX value.
    void EventAd(int sIndex, bool withAd) { Send("Ad", "Show", AdLabel(sIndex, withAd)); }
    void EventMagicOpen(int magicIndex) { Send("Magic", "Open", MagicLabel(magicIndex)); }
    void EventMagicUpgrade(int magicIndex) { Send("Magic", "Upgrade", MagicLabel(magicIndex)); }

    // The engine service's named events ("Rebirth", "UseHonor", "ShowAd",
    // "DungeonSuccess_{0}", "DungeonFail_{0}").
    void CustomEvent(const std::string& name, const nlohmann::json& params);

    // "Speed2", "Power10", "GetGold" for shop indexes 0, 3, 10, else "Other";
    // "_NoAd" appended without a watched ad.
    static std::string AdLabel(int sIndex, bool withAd);
    // "M1".."M10" for 0..9, else "other".
    static std::string MagicLabel(int magicIndex);

    platform::AnalyticsSink* Sink() const { return _sink.get(); }

protected:
    void awake() override;

private:
    static const char* BuyAction(bool isDia) { return isDia ? "Buy_byDia" : "Buy"; }
    void Send(const std::string& category, const std::string& action, const std::string& label);

    static engine::Ref<KWAnalytics> _api;
    std::unique_ptr<platform::AnalyticsSink> _sink;
};

#pragma once
// The main screen's bar of six tabs (quests, minions, dungeons, relics,
// magic, shop). Opening a tab returns its panel to the main view, swaps the
// currency bar between the main currencies and the materials and starts the
// panel's first-visit tutorial; the minion tab's tutorial also grants the
// starting gold. The dungeon, relic and magic tabs stay locked (they show
// message 36 and fall back to the quest tab) until the battle controller
// calls SetStateNormal after the stage-50 tutorial.
//
// The quest, minion and shop toggles reach Tab(0), Tab(1) and Tab(5) through
// the screen's own bindings (on turning on only); the code binds the three
// lockable toggles, replacing its earlier handlers each time.
//
// A tutorial is asked for once while it is pending: pressing its tab again
// before the player has closed it neither queues another show nor grants the
// starting gold again.
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/main/NaviMianSub.h"
#include "shell/main/TAB.h"
#include "state/LocalUserEnums.h"

class TabStart : public engine::Component {
public:
    static constexpr int MINION_TUTORIAL_GOLD = 1000;
    static constexpr float TUTORIAL_DELAY = 0.03f;
    static constexpr engine::Color LOCKED_LABEL{0.411f, 0.411f, 0.411f, 1.0f};
    static constexpr engine::Color OPEN_LABEL{1.0f, 0.819f, 0.509f, 1.0f};

    engine::Ref<engine::Toggle> toggleInit;
    engine::Ref<engine::Toggle> toggleDungeon;
    engine::Ref<engine::Toggle> toggleRelic;
    engine::Ref<engine::Toggle> toggleMagic;
    engine::Ref<engine::Text> _tDungeon;
    engine::Ref<engine::Text> _tRelic;
    engine::Ref<engine::Text> _tMagic;
    engine::Ref<engine::GameObject> Quest;
    engine::Ref<NaviMianSub> Minion;
    engine::Ref<NaviMianSub> Dungeon;
    engine::Ref<NaviMianSub> Item;
    engine::Ref<engine::GameObject> Magic;
    engine::Ref<engine::GameObject> Shop;
    engine::Ref<engine::GameObject> TokenBarMain;
    engine::Ref<engine::GameObject> TokenBarMaterial;
    engine::Ref<engine::GameObject> _fxArrowMinion;

    // The common step of opening a tab; any value other than 1..5 acts as
    // the quest tab.
    void Tab(int tab);

    // Lock / unlock the dungeon, relic and magic tabs.
    void SetStateNoneID();
    void SetStateNormal();
    bool IsLocked() const { return _isLocked; }

    void NotAllowDungeon(bool isOn) { NotAllow(isOn); }
    void NotAllowRelic(bool isOn) { NotAllow(isOn); }
    void NotAllowMagic(bool isOn) { NotAllow(isOn); }
    void AllowDungeon(bool isOn);
    void AllowRelic(bool isOn);
    void AllowMagic(bool isOn);

    void ActiveArrowMinion();
    void UnactiveArrowMinion();
    // Target of a named timer: shows the arrow while the minion tab was never
    // pressed and its tutorial is not done.
    void ShowMinionArrow_Conditionally();

    bool IsPressedMinionTab() const { return _isPressedMinionTab; }

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;

private:
    void NotAllow(bool isOn);
    // Shows tutorial `index` unless done or already pending; true when asked for now.
    bool FirstVisitTutorial(TUTORIAL_INDEX index);
    void ShowMainTokenBar(bool main);
    static void SetActive(const engine::Ref<engine::GameObject>& obj, bool on);
    static void SetActive(const engine::Ref<NaviMianSub>& panel, bool on);
    static void Colour(const engine::Ref<engine::Text>& label, engine::Color color);

    bool _isPressedMinionTab = false;
    bool _isLocked = false;
    // The tab shown before a locked one was pressed; it is shown again.
    engine::Ref<engine::Toggle> _lastOpen;
    void FollowOpenTabs();
    std::array<bool, static_cast<size_t>(TUTORIAL_INDEX::MAX)> _tutorialPending{};
};

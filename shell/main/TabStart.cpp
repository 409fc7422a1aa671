/*
 * Runs the tab bar: it sets the opening state, carries out the common step of a tab press and
 * swaps the handlers of the three lockable tabs. A lockable toggle calls either a NotAllow
 * handler, which goes back to the last open tab and shows a message, or an Allow handler, which
 * shows the panel and goes on to Tab. Both paths share _lastOpen, kept by FollowOpenTabs for the
 * other toggles in the group and by the Allow handlers for their own. The lockable toggles get no
 * handler from this code until SetStateNoneID or SetStateNormal has run.
 */
#include "shell/main/TabStart.h"

#include "data/ZUDouble.h"
#include "engine/Value.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/PopupManager.h"
#include "shell/main/IDeckLink.h"
#include "shell/main/IDungeonLink.h"
#include "shell/main/IMagicLink.h"
#include "shell/main/IRelicLink.h"
#include "shell/main/ITutorialLink.h"
#include "shell/screens/PopupCommon.h"
#include "state/ZULocalUser.h"

void TabStart::start()
{
    SetActive(Quest, true);
    SetActive(Minion, false);
    SetActive(Dungeon, false);
    SetActive(Item, false);
    SetActive(Magic, false);
    SetActive(Shop, false);
    if (auto* t = toggleInit.get())
        t->set_is_on(true);
    // Set by hand because the listeners that record the open tab are only added by the next call,
    // after the first toggle was turned on.
    _lastOpen = toggleInit;
    FollowOpenTabs();
    ShowMainTokenBar(true);
    ActiveArrowMinion();
    UnactiveArrowMinion();
    _isPressedMinionTab = false;
}

void TabStart::Tab(int tab)
{
    switch (static_cast<TAB>(tab)) {
    case TAB::MINION:
        if (auto* m = Minion.get(); m && m->game_object().active_in_hierarchy()) {
            m->ClickGotoMain();
            if (IDeckLink* deck = IDeckLink::Find())
                deck->RefreshMainList();
        }
        // The gold hangs on the true result, so a press whose tutorial is done, already pending or
        // has no link to show it grants nothing.
        if (FirstVisitTutorial(TUTORIAL_INDEX::FIRST_MINION)) {
            UnactiveArrowMinion();
            ZULocalUser::Instance().AddToken(TOKEN::GOLD, ZUDouble(MINION_TUTORIAL_GOLD));
        }
        ShowMainTokenBar(true);
        _isPressedMinionTab = true;
        break;
    case TAB::DUNGEON:
        // AllowDungeon sets the panel's active state before it calls Tab, so a panel being opened
        // can pass this test and return to its main view.
        if (auto* d = Dungeon.get(); d && d->game_object().active_in_hierarchy())
            d->ClickGotoMain();
        ShowMainTokenBar(false);
        FirstVisitTutorial(TUTORIAL_INDEX::FIRST_DUNGEON);
        if (IDungeonLink* dungeon = IDungeonLink::Find())
            dungeon->OnTabbed();
        break;
    case TAB::RELIC:
        if (auto* r = Item.get(); r && r->game_object().active_in_hierarchy()) {
            r->ClickGotoMain();
            if (IRelicLink* relic = IRelicLink::Find())
                relic->ClickGotoMain();
        }
        ShowMainTokenBar(false);
        FirstVisitTutorial(TUTORIAL_INDEX::FIRST_RELIC);
        break;
    case TAB::MAGIC:
        ShowMainTokenBar(true);
        FirstVisitTutorial(TUTORIAL_INDEX::FIRST_MAGIC);
        if (IMagicLink* magic = IMagicLink::Find())
            magic->ChangedTokenNum(ZUDouble(0));
        break;
    case TAB::SHOP:
        ShowMainTokenBar(true);
        FirstVisitTutorial(TUTORIAL_INDEX::FIRST_SHOP);
        break;
    default:
        ShowMainTokenBar(true);
        break;
    }
}

// The result is true only for the call that really asks for the tutorial, which lets Tab tie a
// one-time grant to it.
bool TabStart::FirstVisitTutorial(TUTORIAL_INDEX index)
{
    if (ZULocalUser::Instance().GetTutorialDone(index))
        return false;
    // The index goes into the array unchecked, so callers must pass a value from 0 to below
    // TUTORIAL_INDEX::MAX.
    bool& pending = _tutorialPending[static_cast<size_t>(index)];
    if (pending)
        return false;
    ITutorialLink* tutorial = ITutorialLink::Find();
    if (!tutorial)
        return false;
    // Marked only once a link is found, so a press made while no tutorial controller is registered
    // leaves the tutorial free to be asked for later.
    pending = true;
    tutorial->ShowTutorial(index, TUTORIAL_DELAY);
    return true;
}

void TabStart::SetStateNoneID()
{
    _isLocked = true;
    const auto bind = [this](const engine::Ref<engine::Toggle>& toggle, void (TabStart::*handler)(bool)) {
        if (auto* t = toggle.get()) {
            // Clears every listener of the toggle, whoever added it. Without this, a press after a
            // change of lock state would run the refusing and the allowing handler together.
            t->on_value_changed.remove_all();
            t->on_value_changed.add([this, handler](bool isOn) { (this->*handler)(isOn); }, engine::Ref<engine::Object>(this));
        }
    };
    bind(toggleDungeon, &TabStart::NotAllowDungeon);
    bind(toggleRelic, &TabStart::NotAllowRelic);
    bind(toggleMagic, &TabStart::NotAllowMagic);
    Colour(_tDungeon, LOCKED_LABEL);
    Colour(_tRelic, LOCKED_LABEL);
    Colour(_tMagic, LOCKED_LABEL);
}

void TabStart::SetStateNormal()
{
    _isLocked = false;
    const auto bind = [this](const engine::Ref<engine::Toggle>& toggle, void (TabStart::*handler)(bool)) {
        if (auto* t = toggle.get()) {
            t->on_value_changed.remove_all();
            t->on_value_changed.add([this, handler](bool isOn) { (this->*handler)(isOn); }, engine::Ref<engine::Object>(this));
        }
    };
    bind(toggleDungeon, &TabStart::AllowDungeon);
    bind(toggleRelic, &TabStart::AllowRelic);
    bind(toggleMagic, &TabStart::AllowMagic);
    Colour(_tDungeon, OPEN_LABEL);
    Colour(_tRelic, OPEN_LABEL);
    Colour(_tMagic, OPEN_LABEL);
}

void TabStart::FollowOpenTabs()
{
    // Without a first toggle or a group nothing is followed here, and _lastOpen changes only
    // through the Allow handlers.
    engine::Toggle* init = toggleInit.get();
    engine::ToggleGroup* group = init ? init->group() : nullptr;
    if (!group)
        return;
    for (engine::Toggle* t : group->members()) {
        // The lockable tabs are followed by their Allow steps (their
        // listeners are replaced when the lock changes).
        if (t == toggleDungeon.get() || t == toggleRelic.get() || t == toggleMagic.get())
            continue;
        // The toggle is captured as a Ref, the form _lastOpen stores, and NotAllow tests it for
        // null before use.
        t->on_value_changed.add([this, ref = engine::Ref<engine::Toggle>(t)](bool isOn) {
            if (isOn)
                _lastOpen = ref;
        }, engine::Ref<engine::Object>(this));
    }
}

// Shared by the three locked tabs. It ignores the off event, so the locked toggle going off again
// does not bring up a second message.
void TabStart::NotAllow(bool isOn)
{
    if (!isOn)
        return;
    // Back to the tab the player was on, not to the first one.
    engine::Toggle* back = _lastOpen.get() ? _lastOpen.get() : toggleInit.get();
    if (back)
        back->set_is_on(true);
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                 engine::Value(static_cast<int32_t>(PopupCommon::DESC::NOT_ALLOW_UNTIL_ONE_REBIRTH)));
}

void TabStart::AllowDungeon(bool isOn)
{
    // FollowOpenTabs skips this toggle, so its opening has to be recorded here. The relic and
    // magic handlers do the same.
    if (isOn)
        _lastOpen = toggleDungeon;
    SetActive(Dungeon, isOn);
    Tab(static_cast<int>(TAB::DUNGEON));
}

void TabStart::AllowRelic(bool isOn)
{
    if (isOn)
        _lastOpen = toggleRelic;
    SetActive(Item, isOn);
    Tab(static_cast<int>(TAB::RELIC));
}

void TabStart::AllowMagic(bool isOn)
{
    if (isOn)
        _lastOpen = toggleMagic;
    SetActive(Magic, isOn);
    Tab(static_cast<int>(TAB::MAGIC));
}

void TabStart::ActiveArrowMinion() { SetActive(_fxArrowMinion, true); }
void TabStart::UnactiveArrowMinion() { SetActive(_fxArrowMinion, false); }

void TabStart::ShowMinionArrow_Conditionally()
{
    if (!_isPressedMinionTab && !ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_MINION))
        ActiveArrowMinion();
}

void TabStart::ShowMainTokenBar(bool main)
{
    // The two bars get opposite states in one place, so no tab can ask for both or neither.
    SetActive(TokenBarMain, main);
    SetActive(TokenBarMaterial, !main);
}

void TabStart::SetActive(const engine::Ref<engine::GameObject>& obj, bool on)
{
    if (auto* o = obj.get())
        o->set_active(on);
}

void TabStart::SetActive(const engine::Ref<NaviMianSub>& panel, bool on)
{
    if (auto* p = panel.get())
        p->game_object().set_active(on);
}

void TabStart::Colour(const engine::Ref<engine::Text>& label, engine::Color color)
{
    if (auto* t = label.get())
        t->set_color(color);
}

const engine::MethodTable* TabStart::method_table() const
{
    // Built once on the first call and shared by all instances, on top of the base component's
    // table. The names are plain strings, so a caller that uses one, such as the named timer for
    // the arrow, must change together with it.
    static const engine::MethodTable t(Component::method_table(),
                                       {{"Tab", &TabStart::Tab},
                                        {"ShowMinionArrow_Conditionally", &TabStart::ShowMinionArrow_Conditionally},
                                        {"ActiveArrowMinion", &TabStart::ActiveArrowMinion},
                                        {"UnactiveArrowMinion", &TabStart::UnactiveArrowMinion}});
    return &t;
}

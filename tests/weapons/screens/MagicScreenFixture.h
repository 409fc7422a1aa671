/*
 * Gives each test its own app, in which a tap on a magic button ends as an entry in a list. SetUp
 * registers resources and the scene's builder, loads the scene and starts the magic controller;
 * the order matters, since loading uses what was registered. Tests then act through the harness,
 * by object path, or directly on the controller. A cast runs a recording spell, which finds the
 * battle host in the scene and appends to its `casts`. The reading helpers turn missing objects
 * into recognisable values, so a wrong path shows up as a failed comparison.
 */
#pragma once
// The main scene with the real magic controller and the magic screens built
// into the main screen, on the built content (texts in English), a scripted
// backend, and a small battle host: it lets a test say whether casting is
// allowed, gives the leader, and runs the silence timers. Every spell
// template is a recording spell, so a cast can be seen without a battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/ZUBaseActor.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/RegisterServer.h"
#include "server/ZULambdaAPI.h"
#include "shell/GameControllers.h"
#include "shell/GameRegistry.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/MainScreenBuilder.h"
#include "shell/main/TabStart.h"
#include "state/ZULocalUser.h"
#include "state/ZUTimerController.h"
#include "weapons/IMagicCaller.h"
#include "weapons/IWeaponHost.h"
#include "weapons/RegisterWeapons.h"
#include "weapons/ZUMagicController.h"
#include "weapons/screens/MagicScreens.h"

namespace magic_screens_test {

// `index` is the number of the spell that ran; the other three are the arguments of its Run,
// unchanged.
struct Cast {
    int index;
    int p0, p1, p2;
};

// A component, so that spells and tests can find it in the scene. The effect, ability and target
// queries answer null or empty; timers, root, leader and the cast permission are the parts that
// respond.
class CastHost : public engine::Component, public IWeaponHost {
public:
    // What IsMagicCastAllowed answers. A test sets it to false to have casts refused.
    bool fighting = true;
    engine::Ref<ZUBaseActor> leader;
    engine::Ref<engine::GameObject> root;
    engine::Ref<ZUTimerController> timers;
    std::vector<Cast> casts;

    ZUEffect* ReuseEffect() override { return nullptr; }
    void TrashEffect(ZUEffect*) override {}
    ZUAbility* ReuseAbility() override { return nullptr; }
    void TrashAbility(ZUAbility*) override {}
    int GetAbilityId() override { return 0; }
    std::vector<ZUBaseActor*> Get_AllAliveMinions() override { return {}; }
    std::vector<ZUBaseActor*> Get_AllAliveActors() override { return {}; }
    bool IsHero(const ZUBase*) const override { return false; }
    ZUBaseActor* DetectRandomEnemy(ZUBaseActor*, bool) override { return nullptr; }
    engine::GameObject* GetAllObjectsRoot() override { return root.get(); }
    // Passes the request on to the scene's timer controller. While `timers` is unset the request
    // is dropped, and the callback does not come.
    void Start_Timer(engine::GameObject* target, const std::string& func, float dur) override
    {
        if (ZUTimerController* t = timers.get())
            t->Start_Timer(target, func, dur, false);
    }
    void Stop_Timer(engine::GameObject* target, const std::string& func) override
    {
        if (ZUTimerController* t = timers.get())
            t->Stop_Timer(target, func);
    }
    bool IsMagicCastAllowed() const override { return fighting; }
    // Ignores the side asked for: both sides share one leader.
    ZUBaseActor* GetLeader(bool) const override { return leader.get(); }
};

// Records its casts in the host's list.
class RecordingSpell : public engine::Component, public IMagicCaller {
public:
    // Written by the template in SetUp, so a recorded cast tells which template was created.
    int index = 0;
    void InitInfo() override {}
    void Run(ZUBaseActor*, int p0, int p1, int p2) override
    {
        // The host is looked up at the moment of the cast, so the spell needs no setup of its own;
        // without a host the cast goes unrecorded.
        if (auto* host = engine::find_first<CastHost>())
            host->casts.push_back({index, p0, p1, p2});
    }
};

class MagicScreenFixture : public ::testing::Test {
protected:
    // These paths repeat the object names of the screen builders. If an object is renamed there,
    // lookups here find nothing.
    static constexpr const char* SCREEN = "IdleGameUI/MainScreen";
    static constexpr const char* TABLE = "IdleGameUI/MainScreen/Panels/Magic/TableView";
    static constexpr const char* MENU = "IdleGameUI/MainScreen/Panels/Magic/TopMenuMagic";
    static constexpr const char* BUTTONS = "IdleGameUI/MainScreen/BattleView/MagicButtons";

    std::unique_ptr<engine::testing::TestHarness> harness;
    // Shared between the fixture, which reads the requests, and the API, which sends through it.
    // Each test gets a new one, so Sent() counts from zero.
    std::shared_ptr<platform::testing::ScriptedTransport> transport =
        std::make_shared<platform::testing::ScriptedTransport>();

    void SetUp() override
    {
        harness = std::make_unique<engine::testing::TestHarness>(engine::AppConfig{},
                                                                 std::filesystem::path(ZU_TEST_CONTENT_DIR));
        engine::testing::TestHarness& h = *harness;
        // Everything registered from here on must be in place before load_scene, whose builder
        // draws on it.
        ShellResources::Register(h.app().resources());
        GameRegistry registry(h.app());
        RegisterServer(registry);
        RegisterWeapons(registry);
        for (int i = 0; i < Defs::TOTAL_MAGICS; ++i)
            h.app().resources().add("magics/magic_" + std::to_string(i), [i](engine::GameObject* parent) {
                // `i` is captured by value because the template runs long after the loop has
                // ended; a reference would dangle.
                engine::GameObject& spell = engine::create_object("Spell" + std::to_string(i), parent);
                spell.add_component<RecordingSpell>().index = i;
                return &spell;
            });
        h.app().scenes().add(1, "UI10", [] {
            // The root's name is the first part of the paths above, so the two must agree.
            engine::GameObject& ui = engine::create_object(ZUValueChangeDetector::UI_ROOT_NAME);
            ui.add_component<engine::Canvas>();
            // The controllers and the host are built before the screens, so that they exist when
            // the screens look for them.
            engine::GameObject& game = GameControllers::Current().Build();
            CastHost& host = game.add_component<CastHost>();
            host.timers = &game.add_component<ZUTimerController>();
            host.root = &engine::create_object("AllObjects", &game);
            host.leader = &engine::create_object("Leader", &game).add_component<ZUBaseActor>();
            engine::create_object("ZUValueChangeDetector", &ui).add_component<ZUValueChangeDetector>();
            BuildMainScreen(ui);
            // The magic screens are added inside the main screen, so BuildMainScreen must have run
            // first; the child is dereferenced unchecked.
            MagicScreens::BuildInMainScreen(*ui.find_child("MainScreen"));
            PopupManager::Create(ui);
            engine::create_object("LambdaAPI").add_component<ZULambdaAPI>();
        });
        // A fatal failure here ends SetUp and skips the test body, so tests need not check the
        // scene themselves.
        ASSERT_TRUE(h.load_scene("UI10"));
        ZULambdaAPI::SetTransport(transport);
        // Magic() dereferences the controller without a check, so its absence has to be caught
        // here.
        ASSERT_NE(ZUMagicController::Find(), nullptr);
        Magic().Init();
        H().step();
    }
    // Destroys the app with its scene, so references from H(), Magic() or Host() must not outlive
    // the test.
    void TearDown() override { harness.reset(); }

    engine::testing::TestHarness& H() { return *harness; }
    ZUMagicController& Magic() { return *ZUMagicController::Find(); }
    CastHost& Host() { return *engine::find_first<CastHost>(); }
    ZULocalUser& User() { return ZULocalUser::Instance(); }
    PopupManager& Popups() { return *PopupManager::Instance(); }
    static std::string Button(int slot) { return std::string(BUTTONS) + "/BtnMagic" + std::to_string(slot); }
    static std::string Slot(int slot) { return std::string(MENU) + "/Slot" + std::to_string(slot); }
    static std::string Text(const std::string& key) { return ZUDataManager::Instance().GetLocalizedString(key); }
    static std::string Name(int magic) { return Text("magic" + std::to_string(magic)); }

    void SetDiamonds(int n)
    {
        // Spends the whole balance before adding, so the result is exactly n whatever the user
        // had: from 50, SetDiamonds(20) goes to 0 and then to 20.
        User().SpendToken(TOKEN::DIAMOND, User().GetToken(TOKEN::DIAMOND));
        User().AddToken(TOKEN::DIAMOND, ZUDouble(n));
    }
    void SetHonor(int n)
    {
        // Empties the balance first, as SetDiamonds does.
        User().SpendToken(TOKEN::HONOR, User().GetToken(TOKEN::HONOR));
        User().AddToken(TOKEN::HONOR, ZUDouble(n));
    }

    // The magic tab, opened as the player would once it is unlocked.
    void OpenMagicTab()
    {
        // Puts the tab bar in its normal state first; the toggle below is for a tab that is
        // already unlocked.
        H().get<TabStart>(std::string(SCREEN) + "/TabBar")->SetStateNormal();
        // A fatal assertion leaves this helper but not the test that called it, which runs on with
        // the tab closed.
        ASSERT_TRUE(H().set_toggle(std::string(SCREEN) + "/TabBar/TabMagic", true)) << H().last_error();
        H().step();
        ASSERT_TRUE(H().active(TABLE));
    }
    // The object of the list's row, scrolled into view.
    engine::GameObject* Row(int row)
    {
        engine::TableView* table = H().get<engine::TableView>(TABLE);
        if (!table)
            return nullptr;
        // Scroll, then step, then fetch: the row's cell is asked for once the table has had a
        // frame to react.
        H().scroll_table(TABLE, table->row_top(row));
        H().step();
        return H().cell(TABLE, row);
    }

    // Reading below one object (rows and choices share their names).
    static engine::GameObject* In(engine::GameObject* o, const std::string& rel)
    {
        // An empty path means the object itself. Null passes through, so the helpers below can be
        // chained onto a row that was not found.
        return o ? (rel.empty() ? o : o->find_child(rel)) : nullptr;
    }
    static std::string TextIn(engine::GameObject* o, const std::string& rel)
    {
        engine::GameObject* c = In(o, rel);
        const auto* t = c ? c->get<engine::Text>() : nullptr;
        // The fallback carries the path, so a failed comparison tells which child was missing.
        return t ? t->text() : "(no text " + rel + ")";
    }
    static engine::Color ColourIn(engine::GameObject* o, const std::string& rel)
    {
        engine::GameObject* c = In(o, rel);
        const auto* t = c ? c->get<engine::Text>() : nullptr;
        // Clear stands for "no text here"; it matches neither of the colours the level list is
        // checked against.
        return t ? t->color() : engine::Color::clear();
    }
    static std::string SpriteIn(engine::GameObject* o, const std::string& rel)
    {
        engine::GameObject* c = In(o, rel);
        const auto* i = c ? c->get<engine::Image>() : nullptr;
        return i ? i->sprite() : "(no image " + rel + ")";
    }
    static bool ActiveIn(engine::GameObject* o, const std::string& rel)
    {
        engine::GameObject* c = In(o, rel);
        // Looks at the parents too: an active child under a hidden parent counts as hidden.
        return c && c->active_in_hierarchy();
    }
    // Active, and its button can be pressed.
    static bool PressableIn(engine::GameObject* o, const std::string& rel)
    {
        engine::GameObject* c = In(o, rel);
        const auto* b = c ? c->get<engine::Button>() : nullptr;
        return b && c->active_in_hierarchy() && b->interactable();
    }
    static bool Press(engine::GameObject* o, const std::string& rel)
    {
        engine::GameObject* c = In(o, rel);
        auto* b = c ? c->get<engine::Button>() : nullptr;
        // False when the object or its button is missing, otherwise whatever the click reports.
        return b && b->click();
    }

    // The item id and argument of a shown popup, or (-1, -1).
    std::pair<int64_t, int32_t> Shown(POPUP popup)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        // A popup that is hidden but still known to the manager counts as not shown. An open one
        // must carry a PanelParam, which is read unchecked.
        if (!obj || !obj->active_in_hierarchy())
            return {-1, -1};
        const PanelParam* param = obj->get<PanelParam>();
        return {param->GetParam(), param->GetParamIndex()};
    }
    std::string PopupPath(POPUP popup)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        // Unlike Shown(), this does not ask whether the popup is active. The fallback is no real
        // path, so lookups with it fail.
        return obj ? obj->path() : std::string("(not shown)");
    }
    // Requests of that method sent so far.
    int Sent(const std::string& method)
    {
        int n = 0;
        for (const auto& r : transport->Requests())
            if (r.json.find("\"method\":\"" + method + "\"") != std::string::npos)
                ++n;
        return n;
    }
};

} // namespace magic_screens_test

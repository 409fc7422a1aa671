#pragma once
// A headless main scene for the shop tests: the shop tab and the battle
// view's buff icons built as in the game, the popup manager with the shell's
// and the economy's screens, the cloud-function client on a scripted
// transport, and the battle controller's object with recording relic, deck,
// quest and dungeon links and the shop controller below it (not initialised:
// a test first puts what the save held into the local user, then calls Init).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/SceneKit.h"
#include "data/fixtures/ZUDBFixture.h"
#include "economy/ZUShopController.h"
#include "economy/ZUShopReplies.h"
#include "server/ZUReplyRegistry.h"
#include "economy/screens/CellShop.h"
#include "economy/screens/ShopScreens.h"
#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/Random.h"
#include "shell/screens/PopupCommon.h"
#include "engine/Json.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/ZULambdaAPI.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/DeckLinkRecorder.h"
#include "shell/main/DungeonLinkRecorder.h"
#include "shell/main/LinkRecorderComponent.h"
#include "shell/main/QuestLinkRecorder.h"
#include "shell/main/RelicLinkRecorder.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/receivers/IngameShopIcon.h"
#include "state/ZULocalUser.h"
#include "state/ZUUpgradeController.h"

namespace shop_test {

inline constexpr const char* kTexts =
    "//\tkey\ttext\n"
    "shop\tshop6\tMedal Buff\n"
    "shop\tshop7\tDungeon Ticket Slot\n"
    "shop\tshopDesc10\tWatch an ad to get {0} gold.\n"
    "shop\tshopDesc11\tGet {0} gold.\n"
    "shop\tshowAds\tWatch Ad\n"
    "quest\tuiUpgrade\tUpgrade\n"
    "minion\tuiMaxLevel\tMAX\n";

inline constexpr const char* kShopObject = "ZUGameController/ZUShopController";
inline constexpr const char* kBuffs = "IdleGameUI/MainScreen/BattleView/ShopBuffs/Buff";

// A relic link that adds every relic it is given, with ids from 1.
class RelicLinks : public LinkRecorderComponent<RelicLinkRecorder> {
public:
    uint32_t AppendRelic(int32_t index) override
    {
        RelicLinkRecorder::AppendRelic(index);
        return ++lastId;
    }
    uint32_t lastId = 0;
};
using DeckLinks = LinkRecorderComponent<DeckLinkRecorder>;
using QuestLinks = LinkRecorderComponent<QuestLinkRecorder>;
using DungeonLinks = LinkRecorderComponent<DungeonLinkRecorder>;
using Json = engine::json::Json;

class ShopFixture : public ::testing::Test {
protected:
    // The relic table the boxes draw from; the small tables have two relics
    // of every rank 0..7.
    virtual zu_test::DataTables Tables() { return zu_test::SmallTables(); }

    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(Tables()));
        content.WriteText("db/LocalizedString - en", kTexts);
        h = std::make_unique<engine::testing::TestHarness>();
        ShellResources::Register(h->app().resources());
        ShopScreens::Register(h->app().resources());
        ZULambdaAPI::RegisterReplies(ZUReplyRegistry::Current());
        ZUShopReplies::Register(ZUReplyRegistry::Current());
        transport = std::make_shared<platform::testing::ScriptedTransport>();
        ZULambdaAPI::SetTransport(transport);
        h->app().scenes().add(1, "UI10", [] { BuildScene(); });
        ASSERT_TRUE(h->load_scene("UI10"));
        h->step();
        engine::app().service<platform::AppStore>().SetSettings({true});
        user().AssignToken(TOKEN::DIAMOND, ZUDouble(5000), false);
    }
    void TearDown() override
    {
        h.reset();
        ZULocalUser::SetDiffUTC(0);
    }

    static void BuildScene()
    {
        SceneKit::EnsureLambdaApi();
        engine::GameObject& ui = SceneKit::UiRoot();
        auto& icons = engine::create_object("SpriteProvider", &ui).add_component<ZUSpriteProvider>();
        icons.FillPlaceholders(1, 1, 1);
        engine::GameObject& screen = engine::create_object("MainScreen", &ui);
        screen.rect().stretch();
        engine::GameObject& panels = engine::create_object("Panels", &screen);
        panels.rect().stretch();
        engine::GameObject& shop = engine::create_object("Shop", &panels);
        shop.rect().stretch();
        shop.set_active(false);
        engine::create_object("BattleView", &screen).rect().stretch();
        engine::GameObject& game = engine::create_object("ZUGameController");
        game.add_component<RelicLinks>();
        game.add_component<DeckLinks>();
        game.add_component<QuestLinks>().rewardsPer1Sec = ZUDouble(10);
        game.add_component<DungeonLinks>();
        SceneKit::AddController<ZUShopController>(game, "ZUShopController");
        ShopScreens::BuildInMainScreen(screen);
        PopupManager::Create(ui);
    }

    ZULocalUser& user() { return ZULocalUser::Instance(); }
    ZUShopController& shop() { return *h->get<ZUShopController>(kShopObject); }
    RelicLinks& relics() { return *engine::find_first<RelicLinks>(); }
    DeckLinks& deck() { return *engine::find_first<DeckLinks>(); }
    QuestLinks& quests() { return *engine::find_first<QuestLinks>(); }
    DungeonLinks& dungeons() { return *engine::find_first<DungeonLinks>(); }
    PopupManager& pm() { return *PopupManager::Instance(); }
    double Now() { return Formula::GetUnixTimeStampUTC(); }
    double Token(TOKEN token) { return user().GetToken(token).GetDouble(); }
    int Bought(int index) { return user().GetNumBuyShopItem(index); }

    // A new player: nothing stored; then the controller's start.
    void InitNew() { shop().Init(); }

    // The item id and integer argument of a shown popup; id -1 when not shown.
    std::pair<int64_t, int64_t> Shown(POPUP popup)
    {
        engine::GameObject* obj = pm().FindShowedPopup(popup);
        if (!obj || !obj->active_in_hierarchy())
            return {-1, -1};
        const PanelParam* param = obj->get<PanelParam>();
        return {param->GetParam(), param->GetParamObj().as_int64()};
    }

    // The requests sent with this method, in order.
    std::vector<Json> Sent(const std::string& method)
    {
        std::vector<Json> out;
        for (const auto& r : transport->Requests()) {
            Json j = Json::parse(r.json, nullptr, false);
            if (j.is_object() && j.value("method", "") == method)
                out.push_back(j);
        }
        return out;
    }

    // The shop tab shown, on its first category.
    void OpenTab() { h->find("IdleGameUI/MainScreen/Panels/Shop")->set_active(true); }
    engine::TableView& Table() { return *h->get<engine::TableView>("IdleGameUI/MainScreen/Panels/Shop/TableView"); }
    // The shown part of an entry, or null.
    CellShopPart* Part(int shopIndex)
    {
        for (int row : Table().visible_rows())
            if (auto* cell = static_cast<CellShop*>(Table().cell_at(row)))
                for (const auto& ref : cell->_parts)
                    if (CellShopPart* part = ref.get();
                        part && part->game_object().active_in_hierarchy() && part->ShownIndex() == shopIndex)
                        return part;
        return nullptr;
    }
    // A lit buff icon of the battle view (1 speed x2, 2 power x10, 3 speed x5).
    bool BuffLit(int k)
    {
        auto colour = h->color(std::string(kBuffs) + std::to_string(k));
        return colour && colour->a > 0.5f;
    }

    zu_test::TempContent content;
    std::unique_ptr<engine::testing::TestHarness> h;
    std::shared_ptr<platform::testing::ScriptedTransport> transport;
};

} // namespace shop_test

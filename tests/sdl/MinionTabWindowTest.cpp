// The minion tab in a real 405 x 720 window (a private Xvfb when there is no
// display): opened by clicks on the tab bar, a minion levelled by a click on
// its row and its detail popup opened from its portrait, with no label over
// another and every button inside the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "collection/ZUDeckController.h"
#include "collection/ZURelicController.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "economy/tutorial/ZUTutorial.h"
#include "engine/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/main/TabStart.h"
#include "state/ZULocalUser.h"

namespace {

using engine::GameObject;

constexpr const char* PANEL = "IdleGameUI/MainScreen/Panels/Minion";
constexpr const char* DECK_TABLE = "IdleGameUI/MainScreen/Panels/Minion/Main/TableView";

// Adds clicks on scene objects to the window fixture. Both tests go through the real window, so a
// button that is covered or out of place fails them where a direct call to its handler would not.
class MinionTabWindowTest : public sdltest::GameWindowFixture {
protected:
    MinionTabWindowTest()
    {
        // Set in the constructor because gtest builds the fixture before it calls SetUp, so the
        // size is in place when the base SetUp runs.
        windowWidth = 405;
        windowHeight = 720;
    }
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        // A skip or a failed assertion in the base SetUp only leaves that function, so it has to
        // be asked for here before any frame is run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Frames(60);
    }

    // A click in the window at the centre of the object.
    void ClickOn(const GameObject& obj)
    {
        // The rectangle is in engine pixels and the click in window ones, so the centre is
        // converted first. The position is read at the moment of the click, which keeps it right
        // after a layout change.
        const engine::Vec2 at = window->to_window(engine::RectLayout::screen_rect(obj).centre());
        window->push_click(at.x, at.y);
        // The click is only queued by the push; these frames let the game take it in before the
        // caller looks at the result.
        Frames(3);
    }
    void ClickOn(const std::string& path)
    {
        GameObject* obj = engine::find_path(path);
        // A missing object ends this helper but not the test that called it, which goes on with
        // the failure recorded.
        ASSERT_NE(obj, nullptr) << path;
        ClickOn(*obj);
    }
};

TEST_F(MinionTabWindowTest, OpenTheTabLevelAMinionAndOpenItsDetail)
{
    ZUDeckController* deck = engine::find_first<ZUDeckController>();
    ASSERT_NE(deck, nullptr);
    // The first row clicked below needs a minion on the deck, whatever the starting game gives;
    // index 0 is added only to an empty deck.
    if (deck->GetCountOnDeck() == 0)
        deck->AddMinion_Forcely(0);
    deck->AddMinion_Forcely(1);
    // Gold is handed out beforehand, so that a lack of it does not hold up the level-ups counted
    // below.
    ZULocalUser::Instance().AssignToken(TOKEN::GOLD, ZUDouble("1,000,000,000"), true);

    ClickOn("IdleGameUI/MainScreen/TabBar/TabMinion");
    Frames(10);
    ASSERT_TRUE(H().active(DECK_TABLE)) << "the minion tab opens on its deck";
    Shot("minion-tab-deck");
    ExpectTidy(*engine::find_path(PANEL), "deck view");

    GameObject* row = H().cell(DECK_TABLE, 0);
    ASSERT_NE(row, nullptr);
    // Row 0 is taken to show the front of the main list, so the id read here is the minion whose
    // button is clicked. The level is copied before the clicks: a start of 5 must end at 8.
    const uint32_t id = deck->GetMainList().front();
    const int32_t level = deck->GetData(id)->_level;
    // Each click runs three frames, so the three come close together, which is what brings out the
    // quick buttons.
    for (int i = 0; i < 3; ++i)
        ClickOn(*row->find_child("BtnUpgrade"));
    EXPECT_EQ(deck->GetData(id)->_level, level + 3);
    EXPECT_TRUE(row->find_child("Upgrade1/Btn")->active_in_hierarchy()) << "three quick level-ups slide out x10";
    Shot("minion-tab-levelled");
    ExpectTidy(*engine::find_path(PANEL), "deck view with the quick buttons");

    ClickOn(*row->find_child("BtnLeft"));
    Frames(5);
    GameObject* detail = PopupManager::Instance()->FindShowedPopup(POPUP::MINION_DETAIL);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->active_in_hierarchy());
    ClickOn(*detail->find_child("Panel/Detail/Buttons/BtnShowInforce"));
    Shot("minion-detail");
    ExpectTidy(*detail, "detail popup");

    ClickOn(*detail->find_child("Panel/Tabs/ToggleRev"));
    // The toggle may leave the revolution panel shut, and that is accepted: the panel is checked
    // only when it did open.
    if (detail->find_child("Panel/Rev")->active_in_hierarchy()) {
        Shot("minion-detail-revolution");
        ExpectTidy(*detail, "revolution panel");
    }

    ClickOn(*detail->find_child("Panel/BtnClose"));
    Frames(3);
    // The popup object outlives its closing and is merely inactive, so the pointer can still be
    // asked.
    EXPECT_FALSE(detail->active_in_hierarchy());
    ClickOn("IdleGameUI/MainScreen/Panels/Minion/Main/TopMenu/BtnInven");
    Frames(5);
    Shot("minion-tab-inventory");
    ExpectTidy(*engine::find_path(PANEL), "inventory view");
    // The inventory is left by its own exit button first, since the next button belongs to the top
    // menu of Main. The shop below is left in the same way.
    ClickOn("IdleGameUI/MainScreen/Panels/Minion/Inven/TopMenu/BtnExit");
    ClickOn("IdleGameUI/MainScreen/Panels/Minion/Main/TopMenu/BtnBuy");
    Frames(5);
    Shot("minion-tab-shop");
    ExpectTidy(*engine::find_path(PANEL), "shop view");
    ClickOn("IdleGameUI/MainScreen/Panels/Minion/Sub/TopMenu/BtnExit");
    ClickOn("IdleGameUI/MainScreen/Panels/Minion/Main/TopMenu/BtnBook");
    Frames(5);
    GameObject* book = PopupManager::Instance()->FindShowedPopup(POPUP::BOOK_MINIONS);
    ASSERT_NE(book, nullptr);
    Shot("minion-book");
    ExpectTidy(*book, "book");
}

} // namespace

namespace {

constexpr const char* RELIC_PANEL = "IdleGameUI/MainScreen/Panels/Relic";

// The relic tab in the same window: opened by clicks, a relic worn through
// the open sword slot's change list and its detail opened from the slot.
TEST_F(MinionTabWindowTest, OpenTheRelicTabEquipARelicAndOpenItsDetail)
{
    // The test needs three things in place before its first click: an open sword slot, two swords
    // to choose from and a tab that is not locked. They are set on the game state directly, and
    // the tutorial and its notice are then clicked away.
    ZURelicController* relics = engine::find_first<ZURelicController>();
    ASSERT_NE(relics, nullptr);
    const ZUDataManager& data = ZUDataManager::Instance();
    int32_t sword = -1;
    // Stops at the first sword, because a found index ends the loop condition: if relic 4 were the
    // first one, sword becomes 4 and 5 is not looked at. Should there be none, -1 stays and the
    // assertion below fails.
    for (int32_t i = 0; i < data.GetRelicNum() && sword < 0; ++i)
        if (data.GetRelicInfo(i).GearIndex() == Defs::Index(Defs::GEAR_INDEX::SWORD))
            sword = i;
    ASSERT_GE(sword, 0);
    // Opens the slot with relic id 0, meaning nothing worn. Later steps use Gear0 and
    // _gearRelics[0] for this slot, so they count on the sword's index being 0.
    ZULocalUser::Instance().AssignGearRelic(Defs::Index(Defs::GEAR_INDEX::SWORD), STATUS_GEAR::OPEN, 0);
    // Two of the same sword are added: one is put on in the slot, and the other is left for the
    // inventory steps at the end.
    const uint32_t id = relics->AddNewItem(sword);
    relics->AddNewItem(sword);
    ASSERT_NE(id, 0u);
    // A new player's relic tab stays locked until the stage that opens it;
    // its first-visit tutorial is taken as seen, so it covers no screen.
    ZULocalUser::Instance().SetTutorialDone(TUTORIAL_INDEX::FIRST_RELIC, true);
    H().get<TabStart>("IdleGameUI/MainScreen/TabBar")->SetStateNormal();
    Frames(2);
    // The welcome tutorial, read page by page as a player does.
    for (int page = 0; page < 20; ++page) {
        // Looked up anew for every page, as the tutorial may be gone after a click. None at all,
        // or a hidden one, ends the loop, and the limit of 20 keeps a page that does not turn from
        // looping for ever.
        ZUTutorial* tutorial = engine::find_first<ZUTutorial>();
        if (!tutorial || !tutorial->game_object().active_in_hierarchy())
            break;
        engine::Button* next = tutorial->_btnContinue.get();
        // A page without a visible continue button is left by its confirm button.
        if (!next || !next->game_object().active_in_hierarchy())
            next = tutorial->_btnConfirm.get();
        ASSERT_NE(next, nullptr);
        ClickOn(next->game_object());
        Frames(5);
    }
    // Its gift's notice, confirmed.
    for (int i = 0; i < 5; ++i) {
        // No notice is fine too; up to five are confirmed one after another.
        GameObject* notice = PopupManager::Instance()->FindShowedPopup(POPUP::COMMON_STRICT);
        if (!notice || !notice->active_in_hierarchy())
            break;
        ClickOn(*notice->find_child("Panel/BtnConfirm"));
        Frames(10);
    }

    ClickOn("IdleGameUI/MainScreen/TabBar/TabRelic");
    Frames(10);
    // The std::string is needed for the joining, since two C strings cannot be added.
    ASSERT_TRUE(H().active(std::string(RELIC_PANEL) + "/Main/Gear0")) << "the relic tab opens on its gear slots";
    Shot("relic-tab-slots");
    ExpectTidy(*engine::find_path(RELIC_PANEL), "gear slots");

    // With nothing worn, a click on the slot opens the change list. Once a relic is in it, the
    // click further down goes to the relic's icon and opens the detail instead.
    ClickOn(std::string(RELIC_PANEL) + "/Main/Gear0");
    Frames(5);
    GameObject* change = PopupManager::Instance()->FindShowedPopup(POPUP::RELIC_SLOT_CHANGE);
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(change->active_in_hierarchy());
    Shot("relic-slot-change");
    ExpectTidy(*change, "slot change popup");
    GameObject* list = change->find_child("Panel/TableView");
    ASSERT_NE(list, nullptr);
    engine::TableCell* first = list->get<engine::TableView>()->cell_at(0);
    ASSERT_NE(first, nullptr);
    ClickOn(*first->game_object().find_child("BtnChange"));
    Frames(5);
    EXPECT_FALSE(change->active_in_hierarchy());
    // The worn id is read back from the user and not compared with the id added first, because
    // either sword may head the list.
    const uint32_t worn = ZULocalUser::Instance()._gearRelics[0]._idRelic;
    EXPECT_TRUE(relics->IsOnDeck(worn));
    Shot("relic-tab-equipped");
    ExpectTidy(*engine::find_path(RELIC_PANEL), "gear slots with a relic");

    ClickOn(std::string(RELIC_PANEL) + "/Main/Gear0/Frame/FrameRelic/Icon");
    Frames(5);
    GameObject* detail = PopupManager::Instance()->FindShowedPopup(POPUP::RELIC_DETAIL);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->active_in_hierarchy());
    Shot("relic-detail");
    ExpectTidy(*detail, "relic detail of a worn relic");
    ClickOn(*detail->find_child("Panel/Tabs/ToggleRev"));
    Frames(3);
    if (detail->find_child("Panel/Rev")->active_in_hierarchy()) {
        Shot("relic-detail-revolution");
        ExpectTidy(*detail, "relic revolution page");
    }
    ClickOn(*detail->find_child("Panel/BtnClose"));
    Frames(3);
    EXPECT_FALSE(detail->active_in_hierarchy());

    // The book, and a relic of it in the detail's shop mode.
    ClickOn(std::string(RELIC_PANEL) + "/Main/TopMenu/BtnBook");
    Frames(5);
    GameObject* book = PopupManager::Instance()->FindShowedPopup(POPUP::BOOK_RELICS);
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->active_in_hierarchy());
    Shot("relic-book");
    ExpectTidy(*book, "relic book");
    engine::TableCell* bookRow = book->find_child("Panel/TableView")->get<engine::TableView>()->cell_at(0);
    ASSERT_NE(bookRow, nullptr);
    ClickOn(*bookRow->game_object().find_child("Part0/FrameRelic/Icon"));
    Frames(5);
    // The detail popup is reused: the pointer found at its first opening is active again here, so
    // it is not looked up a second time.
    ASSERT_TRUE(detail->active_in_hierarchy());
    Shot("relic-detail-shop");
    ExpectTidy(*detail, "relic detail in shop mode");
    // The detail was opened from the book, so it is closed first and the book after it.
    ClickOn(*detail->find_child("Panel/BtnClose"));
    ClickOn(*book->find_child("Panel/BtnClose"));
    Frames(3);
    EXPECT_FALSE(book->active_in_hierarchy());

    ClickOn(std::string(RELIC_PANEL) + "/Main/TopMenu/BtnInven");
    Frames(5);
    Shot("relic-tab-inventory");
    ExpectTidy(*engine::find_path(RELIC_PANEL), "relic inventory");
    // The other sword, from the inventory: equip and its slot's relic.
    GameObject* part = engine::find_path(std::string(RELIC_PANEL) + "/Inven/TableView");
    ASSERT_NE(part, nullptr);
    // The first part of the first row is enough, as the swords added at the start leave at least
    // one relic to show here.
    engine::TableCell* invenRow = part->get<engine::TableView>()->cell_at(0);
    ASSERT_NE(invenRow, nullptr);
    ClickOn(*invenRow->game_object().find_child("Part0/Body/Frame/FrameRelic/Icon"));
    Frames(5);
    ASSERT_TRUE(detail->active_in_hierarchy());
    Shot("relic-detail-inventory");
    ExpectTidy(*detail, "relic detail of an inventory relic");
    ClickOn(*detail->find_child("Panel/BtnClose"));
    Frames(3);
    ClickOn(std::string(RELIC_PANEL) + "/Inven/TopMenu/BtnExit");
    ClickOn(std::string(RELIC_PANEL) + "/Main/TopMenu/BtnBuy");
    Frames(5);
    Shot("relic-tab-shop");
    ExpectTidy(*engine::find_path(RELIC_PANEL), "relic shop");
}

} // namespace

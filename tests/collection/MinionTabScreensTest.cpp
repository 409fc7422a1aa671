// The minion tab's top menu and its three lists, with the real roster.
#include "MinionTabFixture.h"

#include "collection/screens/CellMinion.h"
#include "collection/screens/FrameMinion.h"
#include "collection/screens/PopupSlotBuy.h"
#include "collection/screens/TopMenuMinion.h"
#include "data/Defs.h"
#include "engine/ui/RectLayout.h"

namespace minion_tab_test {
namespace {

// Drives the minion tab as a player would: clicks go to named buttons, and results are read from
// row texts, active states and popup parameters. The list tests put minions or shop items in place
// before Start() and OpenMinionTab(), because the lists are built from what is there by then.
// Balances are set afterwards, and a step lets the rows take them up. Rows are looked up by table
// and index, and looked up again after a table reload.
class MinionLists : public MinionTabFixture {
protected:
    // A missing row gives null, as a row without the component does, so one null check on the
    // result covers both.
    CellMinion* CellOf(engine::GameObject* row) { return row ? row->get<CellMinion>() : nullptr; }
    // Expected prices come from the roster's own calculation, so the tests check what a row shows
    // and charges, not the formula. `level` is the level before buying and `add` the number of
    // levels bought.
    ZUDouble LevelCost(int32_t index, int32_t level, int32_t add)
    {
        return Deck().GetCostLevupMinion(Data().GetMinionInfo(index).Rank(), level, add);
    }
};

TEST_F(MinionLists, DeckRowsShowLevelNameCostAndGreyAtTheCap)
{
    // Rank 0 is asked for because the cap below is looked up for rank 0.
    const int32_t kind = FindMinion([](const auto& r) { return r.Rank() == 0 && r.IsMonster() == 0; });
    ASSERT_GE(kind, 0);
    const int32_t cap = Defs::GetMaxLevelRank(0);
    // The arguments are the kind, deck (true) or inventory (false), the reinforcement and the
    // level. Both minions share a kind, so only reinforcement and level tell their rows apart.
    Own(kind, true, 0, 5);
    Own(kind, true, 3, cap);
    Start();
    OpenMinionTab();
    ASSERT_EQ(H().get<engine::TableView>(DECK_TABLE)->row_count(), 2);
    // The height follows the screen width: a width of 610 would give rows of 100.
    EXPECT_FLOAT_EQ(H().get<engine::TableView>(DECK_TABLE)->row_height(0),
                    engine::RectLayout::screen_size().x / 6.1f);

    // The deck sorts by reinforcement within a rank: the capped one first.
    engine::GameObject* capped = Row(DECK_TABLE, 0);
    EXPECT_EQ(TextIn(capped, "Name"), "<color=#885A00FF>Lv." + std::to_string(cap) + "</color> " + Name(kind));
    EXPECT_EQ(TextIn(capped, "BtnUpgrade/Cost"), Text("uiMaxLevel"));
    EXPECT_EQ(TextIn(capped, "BtnLeft/FrameMinion/Reinforce"), "+3");

    const ZUDouble oneLevel = LevelCost(kind, 5, 1);
    // The first pass holds exactly the price of one level, so a balance equal to the price must be
    // enough. The second holds nothing.
    for (const auto& [gold, pressable] : {std::pair{oneLevel, true}, std::pair{ZUDouble(0), false}}) {
        SetToken(TOKEN::GOLD, gold);
        H().step(); // re-evaluated every frame
        engine::GameObject* low = Row(DECK_TABLE, 1);
        EXPECT_EQ(TextIn(low, "Name"), "<color=#885A00FF>Lv.5</color> " + Name(kind));
        EXPECT_EQ(TextIn(low, "BtnUpgrade/Cost"), oneLevel.GetStringNum());
        EXPECT_EQ(PressableIn(low, "BtnUpgrade"), pressable) << gold.GetStringNum();
        // The capped row stays unpressable in the pass with gold too, so the cap is what blocks it
        // and not the balance.
        EXPECT_FALSE(PressableIn(Row(DECK_TABLE, 0), "BtnUpgrade"));
        EXPECT_TRUE(ActiveIn(Row(DECK_TABLE, 0), "BtnUpgrade")) << "greyed, still shown";
    }
}

TEST_F(MinionLists, APressLevelsTheMinionTheRowWasDrawnWith)
{
    // Two minions of one kind and level differ only in reinforcement and id, so levelling by kind
    // instead of by id would show up here.
    const int32_t kind = FindMinion([](const auto& r) { return r.Rank() == 0 && r.IsMonster() == 0; });
    const uint32_t a = Own(kind, true, 5, 1);
    const uint32_t b = Own(kind, true, 1, 1);
    Start();
    OpenMinionTab();
    SetToken(TOKEN::GOLD, ZUDouble("1,000,000,000"));
    engine::GameObject* first = Row(DECK_TABLE, 0);
    ASSERT_NE(CellOf(first), nullptr);
    // Reinforcement 5 sorts before 1, so row 0 must hold `a`. The checks after the press rely on
    // that.
    EXPECT_EQ(CellOf(first)->GetMinionId(), a);
    ASSERT_TRUE(Click(first, "BtnUpgrade"));
    EXPECT_EQ(Deck().GetData(a)->_level, 2);
    EXPECT_EQ(Deck().GetData(b)->_level, 1);
    // The row redraws itself with the effect at once.
    EXPECT_EQ(TextIn(first, "Name"), "<color=#885A00FF>Lv.2</color> " + Name(kind));
    EXPECT_TRUE(ActiveIn(first, "FxUpgrade"));
}

// The case times are in seconds. Three presses within 2 s bring the x10 and x100 buttons out, and
// they go back 4 s after the count began or after the latest press made while they are out.
TEST_F(MinionLists, TheQuickButtonsSlideOutAfterThreeQuickLevelUpsAndBack)
{
    const int32_t kind = FindMinion([](const auto& r) { return r.Rank() == 0 && r.IsMonster() == 0; });
    const uint32_t id = Own(kind, true, 0, 1);
    Start();
    OpenMinionTab();
    SetToken(TOKEN::GOLD, ZUDouble("1,000,000,000,000"));
    engine::GameObject* row = Row(DECK_TABLE, 0);
    CellMinion* cell = CellOf(row);
    ASSERT_NE(cell, nullptr);

    struct Press {
        // Time since the previous press, not since the start of the case.
        double waitBefore;
        // Checked straight after the press, before any more time passes.
        bool outAfter;
    };
    struct Case {
        const char* what;
        std::vector<Press> presses;
        double waitAfter;
        bool outAtEnd;
    };
    // The waits fall 0.1 s either side of each limit. In the first two cases the presses come at
    // 0, 0.5 and 1.0, so the checks fall at 3.9 and 4.1. In the next two a fourth press at 3.5
    // moves the end to 7.5, and the checks fall at 7.4 and 7.6. In the last, the press at 2.6 is
    // over 2 s after the first, so the one at 3.1 is only the second of a new count.
    const Case cases[] = {
        {"three within 2 s, out until 4 s after the first", {{0, false}, {0.5, false}, {0.5, true}}, 2.9, true},
        {"back 4 s after the count began", {{0, false}, {0.5, false}, {0.5, true}}, 3.1, false},
        {"a press while out keeps them out 4 s more", {{0, false}, {0.5, false}, {0.5, true}, {2.5, true}}, 3.9, true},
        {"and back after those 4 s", {{0, false}, {0.5, false}, {0.5, true}, {2.5, true}}, 4.1, false},
        {"a third after 2.1 s starts a new count", {{0, false}, {0.5, false}, {2.1, false}, {0.5, false}}, 0.0, false},
    };
    for (const Case& c : cases) {
        row = Row(DECK_TABLE, 0); // a rebound row loses its slide
        cell = CellOf(row);
        // Longer than both the 2 s window and the 4 s stay, so presses of the previous case cannot
        // count in this one.
        H().advance(5.0);
        for (const Press& p : c.presses) {
            H().advance(p.waitBefore);
            ASSERT_TRUE(Click(row, "BtnUpgrade")) << c.what;
            EXPECT_EQ(ActiveIn(row, "Upgrade1/Btn") && ActiveIn(row, "Upgrade2/Btn"), p.outAfter) << c.what;
        }
        H().advance(c.waitAfter);
        EXPECT_EQ(ActiveIn(row, "Upgrade1/Btn"), c.outAtEnd) << c.what;
        EXPECT_EQ(cell->IsStatusSlide(), c.outAtEnd) << c.what;
        // Rebinding the rows drops any slide still out, as after the first case, so the next case
        // starts with the buttons in.
        Deck().ReloadMainTableV();
    }

    // Out: x10 and x100 with their costs; a press buys its unit.
    Deck().ReloadMainTableV();
    row = Row(DECK_TABLE, 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Click(row, "BtnUpgrade"));
    // Read after the presses because the prices depend on it. The cases press 18 times and the
    // loop above three times, so level 1 has become 22, and the x100 price runs from there.
    const int32_t level = Deck().GetData(id)->_level;
    EXPECT_EQ(TextIn(row, "Upgrade1/Btn/Text"), Text("uiLevup") + " +10");
    EXPECT_EQ(TextIn(row, "Upgrade2/Btn/Cost"), LevelCost(kind, level, 100).GetStringNum());
    ASSERT_TRUE(Click(row, "Upgrade1/Btn"));
    EXPECT_EQ(Deck().GetData(id)->_level, level + 10);
}

TEST_F(MinionLists, QuickButtonsNearTheCapBuyOnlyTheRestAndHideAtIt)
{
    const int32_t kind = FindMinion([](const auto& r) { return r.Rank() == 0 && r.IsMonster() == 0; });
    const int32_t cap = Defs::GetMaxLevelRank(0);
    // The three presses needed to bring the buttons out use up three of the 50 levels. The 47 left
    // are enough for x10 but too few for x100.
    const uint32_t id = Own(kind, true, 0, cap - 50);
    Start();
    OpenMinionTab();
    SetToken(TOKEN::GOLD, ZUDouble("1,000,000,000,000,000"));
    engine::GameObject* row = Row(DECK_TABLE, 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Click(row, "BtnUpgrade"));
    // 47 levels left: x10 as usual, x100 buys the 47.
    EXPECT_EQ(TextIn(row, "Upgrade2/Btn/Text"), Text("uiMaxLevel"));
    // The price covers the 47 levels from cap - 47 up to the cap, not a full hundred.
    EXPECT_EQ(TextIn(row, "Upgrade2/Btn/Cost"), LevelCost(kind, cap - 47, 47).GetStringNum());
    ASSERT_TRUE(Click(row, "Upgrade2/Btn"));
    EXPECT_EQ(Deck().GetData(id)->_level, cap);
    // Reaching the cap hides both buttons without waiting for the 4 s to run out.
    EXPECT_FALSE(ActiveIn(row, "Upgrade1/Btn"));
    EXPECT_FALSE(ActiveIn(row, "Upgrade2/Btn"));
    EXPECT_EQ(TextIn(row, "BtnUpgrade/Cost"), Text("uiMaxLevel"));
}

TEST_F(MinionLists, ShopRowsPriceInMedalsOrDiamondsAroundTheBalance)
{
    // The rank must match the index into COST_MINION used for the expected price.
    const int32_t rank2 = FindMinion([](const auto& r) { return r.Rank() == 2 && r.IsMonster() == 0; });
    ASSERT_GE(rank2, 0);
    // The same kind is offered twice, so only the offer's type can decide which of the two buy
    // buttons a row shows.
    User().AddLoadedShopMinionData(ZUShopItem(rank2, TYPE_SHOP_ITEM::NORMAL));
    User().AddLoadedShopMinionData(ZUShopItem(rank2, TYPE_SHOP_ITEM::SPEND_DIA));
    Start();
    OpenMinionTab();
    ASSERT_TRUE(H().click(std::string(MAIN_BAR) + "/BtnBuy")) << H().last_error();
    H().step();
    ASSERT_TRUE(H().active(SHOP_TABLE));
    const int32_t medals = Defs::COST_MINION[2];
    struct Case {
        int medals, dia;
        bool medalBuy, diaBuy;
    };
    // The first case holds exactly each price and the second is one short of it, which pins the
    // limit at "at least the price".
    for (const Case& c : {Case{medals, Defs::COST_MINION_DIA, true, true}, Case{medals - 1, Defs::COST_MINION_DIA - 1, false, false}}) {
        SetToken(TOKEN::MEDAL, ZUDouble(c.medals));
        SetToken(TOKEN::DIAMOND, ZUDouble(c.dia));
        H().step();
        engine::GameObject* normal = Row(SHOP_TABLE, 0);
        engine::GameObject* dia = Row(SHOP_TABLE, 1);
        EXPECT_EQ(TextIn(normal, "Name"), Name(rank2));
        EXPECT_EQ(TextIn(normal, "BtnBuy/Cost"), std::to_string(medals));
        EXPECT_EQ(TextIn(dia, "BtnBuyDia/Cost"), "5000");
        EXPECT_TRUE(ActiveIn(normal, "BtnBuy"));
        EXPECT_FALSE(ActiveIn(normal, "BtnBuyDia"));
        EXPECT_FALSE(ActiveIn(dia, "BtnBuy"));
        EXPECT_FALSE(ActiveIn(normal, "BtnUpgrade"));
        EXPECT_EQ(PressableIn(normal, "BtnBuy"), c.medalBuy) << c.medals;
        EXPECT_EQ(PressableIn(dia, "BtnBuyDia"), c.diaBuy) << c.dia;
    }
    // A medal purchase through the row, then the kind's detail from its portrait.
    SetToken(TOKEN::MEDAL, ZUDouble(medals));
    // The last pass above left the balance one medal short, so it is raised to the exact price
    // before this press.
    ASSERT_TRUE(Click(Row(SHOP_TABLE, 0), "BtnBuy"));
    EXPECT_TRUE(Deck().HasMinionIndex(rank2));
    engine::GameObject* left = Row(SHOP_TABLE, 0);
    ASSERT_TRUE(Click(left, "BtnLeft"));
    engine::GameObject* detail = ShownPopup(POPUP::MINION_DETAIL);
    ASSERT_NE(detail, nullptr);
    // A shop portrait stands for a kind and not an owned minion, so the id is 0 and the kind
    // travels in the index. Deck and inventory portraits pass the minion's id instead.
    EXPECT_EQ(detail->get<PanelParam>()->GetParam(), 0u);
    EXPECT_EQ(detail->get<PanelParam>()->GetParamIndex(), rank2);
}

TEST_F(MinionLists, TheRevolutionMaterialMarkFollowsOwnership)
{
    int32_t material = -1;
    int32_t target = -1;
    // Stops at the first kind that is a material for at least one revolution, and keeps the first
    // minion it leads to. Kinds with no list or an empty one are passed over.
    for (int32_t i = 0; i < Data().GetTotalMinionCount() && material < 0; ++i)
        if (const auto* targets = Data().GetListRevMinionIndex_ForMaterial(i); targets && !targets->empty()) {
            material = i;
            target = targets->front();
        }
    ASSERT_GE(material, 0);
    User().AddLoadedShopMinionData(ZUShopItem(material, TYPE_SHOP_ITEM::NORMAL));
    Start();
    OpenMinionTab();
    ASSERT_TRUE(H().click(std::string(MAIN_BAR) + "/BtnBuy"));
    H().step();
    // Being a material is not enough for the mark while the target is not owned.
    EXPECT_FALSE(ActiveIn(Row(SHOP_TABLE, 0), "RevMaterial"));
    Deck().AddMinion_Forcely(target);
    // The reload redraws the shop rows, so the mark is read from a row drawn after the target was
    // added.
    Deck().ReloadShopTableV();
    EXPECT_TRUE(ActiveIn(Row(SHOP_TABLE, 0), "RevMaterial"));
}

TEST_F(MinionLists, InventoryRowsReachEveryMinionPastTheCapacity)
{
    const int32_t kind = FindMinion([](const auto& r) { return r.IsMonster() == 0; });
    std::vector<uint32_t> ids;
    // Thirteen minions in ten places: at five to a row they need three rows, where the capacity
    // alone would give two. Their reinforcements run from 0 to 12.
    for (int i = 0; i < 13; ++i)
        ids.push_back(Own(kind, false, i));
    Start();
    OpenMinionTab();
    ASSERT_TRUE(H().click(std::string(MAIN_BAR) + "/BtnInven"));
    H().step();
    ASSERT_TRUE(H().active(INVEN_TABLE));
    ASSERT_EQ(Deck().GetInvenCapacity(), 10);
    ASSERT_EQ(H().get<engine::TableView>(INVEN_TABLE)->row_count(), 3);
    engine::GameObject* last = Row(INVEN_TABLE, 2);
    // Rows 0 and 1 take ten minions, so the last row fills places 0 to 2 and hides the other two.
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(ActiveIn(last, "Part" + std::to_string(p) + "/FrameMinion"), p < 3) << p;
    // The thirteenth place opens the minion drawn there.
    const uint32_t shown = Deck().GetInvenList()[12];
    // Row 2, place 2 is list index 2 x 5 + 2 = 12.
    ASSERT_TRUE(Click(last, "Part2/FrameMinion"));
    engine::GameObject* detail = ShownPopup(POPUP::MINION_DETAIL);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->get<PanelParam>()->GetParam(), shown);

    // Twelve minions with capacity 15: three rows, the last with two.
    Popups().CloseLastPopup();
    // One step of this token adds five places, taking the capacity from 10 to 15.
    User().AssignSubToken(SUB_TOKEN::INVEN_MINION, 1);
    Deck().RemoveItem(ids[0]);
    // The list is rebuilt before the table, since the rows are drawn from the list.
    Deck().ReloadInvenList();
    Deck().ReloadInvenTableV();
    ASSERT_EQ(Deck().GetInvenCapacity(), 15);
    ASSERT_EQ(H().get<engine::TableView>(INVEN_TABLE)->row_count(), 3);
    last = Row(INVEN_TABLE, 2);
    // Fifteen places also make three rows, but only 12 - 10 = 2 of the last row's places hold a
    // minion. Spare capacity shows no portrait.
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(ActiveIn(last, "Part" + std::to_string(p) + "/FrameMinion"), p < 2) << p;
}

TEST_F(MinionLists, TheTopMenuSwitchesViewsAndASecondInitDoublesNoHandler)
{
    Own(0, false);
    Start();
    OpenMinionTab();
    auto* menu = H().get<TopMenuMinion>(PANEL);
    ASSERT_NE(menu, nullptr);
    // Init() must be repeatable: each button below may still have just one listener, or one click
    // would run its handler several times.
    menu->Init();
    menu->Init();
    for (const auto* button : {&menu->_btnInvenMain, &menu->_btnBuyMain, &menu->_btnDeckAddMain, &menu->_btnInvenShop,
                               &menu->_btnRefreshShop, &menu->_btnDeckAddShop, &menu->_btnExitShop, &menu->_btnSortInven,
                               &menu->_btnDeckAddInven, &menu->_btnInvenAddInven, &menu->_btnExitInven}) {
        ASSERT_NE(button->get(), nullptr);
        EXPECT_EQ((*button)->on_click.listener_count(), 1u) << (*button)->game_object().name();
    }
    struct Step {
        std::string button;
        const char* shownTable;
    };
    // The order matters, because each button is on the bar of the view the previous step opened.
    // The last step ends in the inventory, whose bar the clicks after the loop use.
    const Step steps[] = {{std::string(MAIN_BAR) + "/BtnBuy", SHOP_TABLE},
                          {std::string(SHOP_BAR) + "/BtnInven", INVEN_TABLE},
                          {std::string(INVEN_BAR) + "/BtnExit", DECK_TABLE},
                          {std::string(MAIN_BAR) + "/BtnInven", INVEN_TABLE}};
    for (const Step& s : steps) {
        ASSERT_TRUE(H().click(s.button)) << H().last_error();
        H().step();
        for (const char* table : {DECK_TABLE, SHOP_TABLE, INVEN_TABLE})
            EXPECT_EQ(H().active(table), table == s.shownTable) << s.button << " " << table;
    }
    // The sort button names the order now in force.
    ASSERT_TRUE(H().click(std::string(INVEN_BAR) + "/BtnSort"));
    // The order is read after the click, so the caption must name the new order and not the one
    // just left.
    EXPECT_EQ(H().text(std::string(INVEN_BAR) + "/BtnSort/Text"), std::string(ZUItemController::SortCaption(Deck().GetTypeSort())));
    // The plus button beside the inventory counter offers the inventory slots.
    ASSERT_TRUE(H().click(std::string(INVEN_BAR) + "/InvenCounter/BtnPlus")) << H().last_error();
    engine::GameObject* slot = ShownPopup(POPUP::SLOT_BUY);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->get<PanelParam>()->GetParamIndex(), static_cast<int>(PopupSlotBuy::TYPE::MINION_INVEN_SLOT));
}

TEST_F(MinionLists, TheTutorialPointersSitOnTheFirstDeckRowAndTheFirstPressesShowTheSteps)
{
    const int32_t kind = FindMinion([](const auto& r) { return r.IsMonster() == 0; });
    const uint32_t id = Own(kind, true);
    // Both steps are marked as not done before the start, so the first press of each button still
    // has its step to show.
    User().SetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_MINION_UPGRADE, false);
    User().SetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_MINION_DETAIL, false);
    Start();
    OpenMinionTab();
    engine::GameObject* row = Row(DECK_TABLE, 0);
    // Opening the tab alone shows no pointer. The two calls below turn them on.
    EXPECT_FALSE(ActiveIn(row, "FxArrowUpgrade"));
    Deck().ActiveArrowUpgrade_Conditionally();
    Deck().ActiveArrowDetail_Conditionally();
    EXPECT_TRUE(ActiveIn(row, "FxArrowUpgrade"));
    EXPECT_TRUE(ActiveIn(row, "FxArrowDetail"));
    // The upgrade button can only be pressed when the gold covers a level.
    SetToken(TOKEN::GOLD, ZUDouble("1,000,000"));
    ASSERT_TRUE(Click(row, "BtnUpgrade"));
    EXPECT_EQ(Tutorial().log.Count("ShowTutorial 16"), 1u);
    EXPECT_FALSE(ActiveIn(row, "FxArrowUpgrade"));
    ASSERT_TRUE(Click(row, "BtnLeft"));
    EXPECT_EQ(Tutorial().log.Count("ShowTutorial 17"), 1u);
    EXPECT_FALSE(ActiveIn(row, "FxArrowDetail"));
    engine::GameObject* detail = ShownPopup(POPUP::MINION_DETAIL);
    ASSERT_NE(detail, nullptr);
    // A deck row passes the id of the minion it shows, unlike a shop row, which passes 0.
    EXPECT_EQ(detail->get<PanelParam>()->GetParam(), id);
}

TEST_F(MinionLists, PortraitsUseTheFrameOfTheirRankClampedAndGreyWhenOff)
{
    Start();
    // The portrait is built on a bare object, so it is tested without the tab or a list row.
    engine::GameObject& holder = engine::create_object("Holder");
    FrameMinion* frame = FrameMinion::CreateIn(&holder);
    ASSERT_NE(frame, nullptr);
    const int32_t top = FindMinion([](const auto& r) { return r.Rank() >= 7; });
    ASSERT_GE(top, 0);
    // The arguments are the kind, the reinforcement, whether it is lit, and an optional press
    // action. Rank 7 and above share the last frame, and reinforcement 0 hides its label.
    frame->Reset(top, 0, false);
    EXPECT_EQ(frame->_imgRank->sprite(), "ui/frame_rank_7");
    EXPECT_EQ(frame->_imgMinion->color(), FrameMinion::GREY);
    EXPECT_FALSE(frame->_tReinforce->game_object().active_self());
    EXPECT_FALSE(frame->_btn->interactable()) << "no action, not pressable";
    int pressed = 0;
    frame->Reset(0, 12, true, [&pressed] { ++pressed; });
    EXPECT_EQ(frame->_tReinforce->text(), "+12");
    EXPECT_EQ(frame->_imgMinion->color(), engine::Color::white());
    ASSERT_TRUE(frame->_btn->click());
    // The first action adds 1 and this one adds 10, so the two clicks give 1 + 10 = 11. Had the
    // earlier action stayed attached, the total would be 12.
    frame->Reset(0, 12, true, [&pressed] { pressed += 10; });
    ASSERT_TRUE(frame->_btn->click());
    EXPECT_EQ(pressed, 11) << "a new action replaces the earlier one";
}

} // namespace
} // namespace minion_tab_test

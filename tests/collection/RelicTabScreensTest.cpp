// The relic tab's top menu, gear slots and two lists, with the real relic
// collection.
#include "RelicTabFixture.h"

#include "collection/screens/CellRelic.h"
#include "collection/screens/EquipGearUI.h"
#include "collection/screens/FrameRelic.h"
#include "collection/screens/RelicTexts.h"
#include "engine/Text.h"
#include "data/Defs.h"
#include "engine/App.h"
#include "engine/ui/RectLayout.h"
#include "shell/PanelParam.h"
#include "shell/main/NaviMianSub.h"

namespace relic_tab_test {
namespace {

using G = Defs::GEAR_INDEX;
using N = TYPE_SHOP_ITEM;

// Gives the tests a relic tab whose gear slots all start open and empty, so that a test changes
// just the slots it is about. The helpers compute the expected texts and prices from the loaded
// relic data, which keeps the tests free of fixed relic numbers.
class RelicLists : public RelicTabFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the loop below writes to the user it sets up.
        RelicTabFixture::SetUp();
        for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
            User().AssignGearRelic(g, STATUS_GEAR::OPEN, 0);
    }
    TOKEN TokenOf(int32_t index) { return static_cast<TOKEN>(Param(index).Token()); }
    ZUDouble Price(int32_t index) { return ZUDouble(Param(index).CostF(), Param(index).CostJ()); }
    // Fills a caption format: {0} is the text under the key "re" plus the relic's effect number,
    // {1} the value as the controller displays it. Passing the raw value in place of the display
    // value would compare against a number the screen does not show.
    std::string Effect(std::string_view format, int32_t index, int32_t value)
    {
        return engine::text::format(format, Text("re" + std::to_string(Param(index).Effect())),
                                    ZURelicController::GetDisplayEffectValue(Param(index).Effect(), value));
    }
    NaviMianSub& Navi() { return *H().get<NaviMianSub>(PANEL); }
    // A shop row made from its resource, outside any list.
    CellRelic& LooseCell()
    {
        // The cell hangs under the main view because ActiveIn and PressableIn ask about the whole
        // hierarchy. Call this after OpenRelicTab, or a shown button would still read as hidden.
        // The cell has no content until the test calls Reset.
        engine::GameObject* made = engine::app().resources().instantiate(RelicScreens::CELL_RELIC_RESOURCE,
                                                                         H().find(MAIN_VIEW));
        return *made->get<CellRelic>();
    }
};

TEST_F(RelicLists, ShopRowsShowNamePriceLabelsAndFollowTheBalance)
{
    // A price above zero is needed, as the test goes one below it to see the button refuse.
    const int32_t a = FindRelic([](const auto& r) { return r.CostF() > 0; });
    ASSERT_GE(a, 0);
    // A relic whose revolution uses another as material: owning the target
    // marks the material's shop row.
    int32_t material = -1;
    // Doubles as the loop's stop flag: while it is negative, no material has been found.
    int32_t target = -1;
    // The list is null for a relic that no recipe uses, so it is tested before its contents are.
    for (int32_t i = 0; i < Data().GetRelicNum() && target < 0; ++i)
        if (const auto* targets = Data().GetListRevRelicIndex_ForMaterial(i); targets && !targets->empty()) {
            material = i;
            target = targets->front();
        }
    ASSERT_GE(target, 0);
    // Owning the target lights the RevMaterial mark on the second row; owning the material lights
    // its HaveAlready mark.
    Own(target);
    Own(material);
    Start();
    // The list is set before the tab opens. Row 0 sells for the relic's own token, row 1 for
    // diamonds, and the row numbers below rely on this order.
    Relics().SetShopList({{a, N::NORMAL}, {material, N::SPEND_DIA}});
    OpenRelicTab();
    ASSERT_TRUE(Click(H().find(MAIN_BAR), "BtnBuy"));
    H().step();
    ASSERT_TRUE(H().active(SHOP_TABLE));
    EXPECT_FLOAT_EQ(H().get<engine::TableView>(SHOP_TABLE)->row_height(0), engine::RectLayout::screen_size().x / 6.1f);

    // One below the price and then the exact price pin the limit: a balance equal to the price is
    // enough. The larger balance comes last on purpose, since the purchase at the end of the test
    // spends it.
    ZUDouble shortBy = Price(a);
    shortBy.Sub(1);
    for (const auto& [balance, pressable] : {std::pair{shortBy, false}, std::pair{Price(a), true}}) {
        SetToken(TokenOf(a), balance);
        H().step();
        // The row is looked up again after the step, so the checks read what is drawn for the new
        // balance.
        engine::GameObject* row = Row(SHOP_TABLE, 0);
        EXPECT_EQ(TextIn(row, "Name"), Name(a));
        EXPECT_EQ(TextIn(row, "Desc"), Effect(RelicTexts::SHOP_EFFECT, a, Param(a).EffectV()));
        EXPECT_EQ(TextIn(row, "BtnBuy/Cost"), Price(a).GetStringNum());
        EXPECT_EQ(PressableIn(row, "BtnBuy"), pressable) << balance.GetStringNum();
        EXPECT_FALSE(ActiveIn(row, "BtnBuyDia"));
        EXPECT_FALSE(ActiveIn(row, "BtnUpgrade"));
        // Compared with the collection and not with false, because the relic found first may
        // happen to be the owned material or target.
        EXPECT_EQ(ActiveIn(row, "HaveAlready"), Relics().HasRelicIndex(a));
    }
    // The diamond entry costs 5000, whatever the relic.
    for (const auto& [dia, pressable] : {std::pair{4999, false}, std::pair{5000, true}}) {
        SetToken(TOKEN::DIAMOND, ZUDouble(dia));
        H().step();
        engine::GameObject* row = Row(SHOP_TABLE, 1);
        EXPECT_EQ(TextIn(row, "BtnBuyDia/Cost"), "5000");
        EXPECT_EQ(PressableIn(row, "BtnBuyDia"), pressable) << dia;
        EXPECT_FALSE(ActiveIn(row, "BtnBuy"));
        EXPECT_TRUE(ActiveIn(row, "RevMaterial"));
        EXPECT_TRUE(ActiveIn(row, "HaveAlready"));
    }
    // The frame opens the detail in shop mode (id 0, the relic index), even
    // for an owned relic.
    ASSERT_TRUE(Click(Row(SHOP_TABLE, 1), "Frame/FrameRelic/Icon"));
    engine::GameObject* detail = ShownPopup(POPUP::RELIC_DETAIL);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->get<PanelParam>()->GetParam(), 0u);
    EXPECT_EQ(detail->get<PanelParam>()->GetParamIndex(), material);
    Popups().CloseLastPopup();

    // The buy button buys the row it was drawn with.
    const size_t before = Relics().GetAllItemList().size();
    ASSERT_TRUE(Click(Row(SHOP_TABLE, 0), "BtnBuy"));
    EXPECT_EQ(Relics().GetAllItemList().size(), before + 1);
    EXPECT_TRUE(Relics().HasRelicIndex(a));
}

// Draws one loose cell with made relics at +19, at the cap and at +0. The price of a step is the
// shop price plus the reinforcement times the step cost: with a price of 100 and a step cost of
// 10, going on from +19 costs 100 + 19 x 10 = 290.
TEST_F(RelicLists, TheUpgradeButtonPricesEachStepAndReadsMaxAtTwenty)
{
    // With a step cost of zero, the price would not depend on the reinforcement and the sum below
    // would prove little.
    const int32_t a = FindRelic([](const auto& r) { return r.CostupF() > 0; });
    ASSERT_GE(a, 0);
    Start();
    OpenRelicTab();
    CellRelic& cell = LooseCell();
    const auto relicAt = [&](int32_t reinforce) {
        // The relic is made from plain values and is not added to the collection; the cell draws
        // what Reset hands it.
        return ZURelicData::FromRow(1, a, Param(a).Rank(), reinforce, false);
    };
    cell.Reset(relicAt(19));
    const ZUDouble step = relicAt(19).GetUpgradeCost();
    ZUDouble expected(Param(a).CostupF(), Param(a).CostupJ());
    // Multiply before adding: the other order would multiply the shop price by 19 too.
    expected.Multiple(19);
    expected.Add(Price(a));
    EXPECT_EQ(step.GetStringNum(), expected.GetStringNum());
    for (const auto& [balance, pressable] : {std::pair{ZUDouble(0), false}, std::pair{step, true}}) {
        SetToken(TokenOf(a), balance);
        // The cell belongs to no list, so the test itself asks it to redraw its button after the
        // balance changes.
        cell.InteractiveUpgrade();
        EXPECT_EQ(TextIn(&cell.game_object(), "BtnUpgrade/Cost"), step.GetStringNum());
        EXPECT_EQ(PressableIn(&cell.game_object(), "BtnUpgrade"), pressable);
        EXPECT_TRUE(ActiveIn(&cell.game_object(), "BtnUpgrade/Icon"));
    }
    EXPECT_EQ(TextIn(&cell.game_object(), "Frame/FrameRelic/Reinforce"), "+19");

    // The balance still covers the last step here, so the button is refused because of the cap and
    // not for lack of tokens.
    cell.Reset(relicAt(Defs::MAX_REINFORCE_RELIC));
    EXPECT_EQ(TextIn(&cell.game_object(), "BtnUpgrade/Cost"), Text("uiMaxLevel"));
    EXPECT_FALSE(PressableIn(&cell.game_object(), "BtnUpgrade"));
    EXPECT_FALSE(ActiveIn(&cell.game_object(), "BtnUpgrade/Icon"));
    EXPECT_FALSE(ActiveIn(&cell.game_object(), "BtnBuy"));

    cell.Reset(relicAt(0));
    // An unreinforced relic shows an empty label, not "+0". TextIn answers with a "(no text ...)"
    // string when the label is absent, so this also proves that the label exists.
    EXPECT_EQ(TextIn(&cell.game_object(), "Frame/FrameRelic/Reinforce"), "");
}

TEST_F(RelicLists, TheInventoryClearsThePlacesPastItsRelicsUpToTheCapacity)
{
    const int32_t a = OfGear(G::SWORD);
    const int32_t b = OfGear(G::GLOVES);
    ASSERT_GE(b, 0);
    // The id is kept for the detail popup at the end of the test; the +5 also tells this relic
    // from the +1 one of the same index.
    const uint32_t strong = Own(a, 5);
    Own(a, 1);
    Own(b, 0);
    Wear(b, 2); // worn: not in the inventory
    Start();
    ASSERT_EQ(Relics().GetInvenCapacity(), 8);
    OpenRelicTab();
    ASSERT_TRUE(Click(H().find(MAIN_BAR), "BtnInven"));
    H().step();
    ASSERT_TRUE(H().active(INVEN_TABLE));
    auto* table = H().get<engine::TableView>(INVEN_TABLE);
    // Two places share a row, so a capacity of 8 gives 4 rows.
    ASSERT_EQ(table->row_count(), 4);
    EXPECT_FLOAT_EQ(table->row_height(0), engine::RectLayout::screen_size().x / 6.1f);

    // Three of the four relics: the worn one is left out. The places below are checked against
    // this order, not the order in which the relics were added.
    const std::vector<uint32_t>& order = Relics().GetInvenList();
    ASSERT_EQ(order.size(), 3u);
    for (int place = 0; place < 8; ++place) {
        // Place 5, for example, is Part1 of row 2. Rows exist for the free places too; there the
        // Body is hidden.
        engine::GameObject* row = Row(INVEN_TABLE, place / 2);
        const std::string part = "Part" + std::to_string(place % 2);
        EXPECT_EQ(ActiveIn(row, part + "/Body"), place < 3) << place;
        if (place < 3) {
            const ZURelicData& r = *Relics().GetData(order[static_cast<size_t>(place)]);
            EXPECT_EQ(TextIn(row, part + "/Body/Name"), Name(r._index));
            EXPECT_EQ(TextIn(row, part + "/Body/Desc"), Effect(RelicTexts::INVEN_EFFECT, r._index, r.GetEffectValue()));
        }
    }
    // A place's frame opens the relic's detail from the inventory (argument -1).
    engine::GameObject* first = Row(INVEN_TABLE, 0);
    EXPECT_EQ(TextIn(first, "Part0/Body/Frame/FrameRelic/Reinforce"), "+5");
    ASSERT_TRUE(Click(first, "Part0/Body/Frame/FrameRelic/Icon"));
    engine::GameObject* detail = ShownPopup(POPUP::RELIC_DETAIL);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->get<PanelParam>()->GetParam(), strong);
    EXPECT_EQ(detail->get<PanelParam>()->GetParamIndex(), -1);
}

TEST_F(RelicLists, GearSlotsShowEquipLockAndOpenAndOfferTheirPopups)
{
    const int32_t sword = OfGear(G::SWORD);
    const int32_t ring = OfGear(G::RING);
    const int32_t gem = OfGear(G::GEM);
    ASSERT_GE(gem, 0);
    // Covers the three slot states at once: the sword slot is worn, the gem and book slots are
    // locked, and the ring slot stays open from SetUp. A relic is owned for the gem but none for
    // the book, which separates the badge from the lock.
    const uint32_t worn = Wear(sword, 3);
    Own(ring);
    Own(gem);
    User().AssignGearRelic(Defs::Index(G::GEM), STATUS_GEAR::LOCKED, 0);
    User().AssignGearRelic(Defs::Index(G::BOOK), STATUS_GEAR::LOCKED, 0);
    Start();
    OpenRelicTab();

    // This pointer is used again after the relic comes off, so the test also relies on the slot
    // being redrawn in place.
    engine::GameObject* equipped = Gear(G::SWORD);
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->get<EquipGearUI>()->GetRelicId(), worn);
    EXPECT_TRUE(ActiveIn(equipped, "Frame/FrameRelic"));
    EXPECT_FALSE(ActiveIn(equipped, "Lock"));
    EXPECT_FALSE(ActiveIn(equipped, "Badge"));
    const ZURelicData& w = *Relics().GetData(worn);
    EXPECT_EQ(TextIn(equipped, "Desc"), Effect("<color=#FFFFFFFF>{0}:</color> {1}%", sword, w.GetEffectValue()));
    EXPECT_EQ(TextIn(equipped, "Frame/FrameRelic/Reinforce"), "+3");

    // Locked: the badge shows for an owned relic of the kind, even unwearable.
    EXPECT_TRUE(ActiveIn(Gear(G::GEM), "Lock"));
    EXPECT_TRUE(ActiveIn(Gear(G::GEM), "Badge"));
    EXPECT_FALSE(ActiveIn(Gear(G::GEM), "Frame/FrameRelic"));
    EXPECT_FALSE(ActiveIn(Gear(G::BOOK), "Badge"));
    // Open: no lock; the badge for an owned relic of the kind.
    EXPECT_FALSE(ActiveIn(Gear(G::RING), "Lock"));
    EXPECT_TRUE(ActiveIn(Gear(G::RING), "Badge"));
    EXPECT_FALSE(ActiveIn(Gear(G::RING), "Desc"));

    // Clicks a part of a slot, expects the given popup, and returns its two arguments. An empty
    // path means the slot's own button. The popup is closed again so that the next call cannot
    // find it still open.
    const auto popupOf = [&](G gear, const std::string& rel, POPUP popup) {
        // EXPECT and not ASSERT: the fatal form returns without a value, which a lambda that
        // returns a pair cannot do.
        EXPECT_TRUE(Click(Gear(gear), rel)) << Defs::Index(gear);
        engine::GameObject* shown = ShownPopup(popup);
        EXPECT_NE(shown, nullptr) << Defs::Index(gear);
        if (!shown)
            return std::pair<uint32_t, int32_t>{0, -99};
        // Copied out before the popup closes, as the panel is not to be read afterwards.
        const std::pair<uint32_t, int32_t> args{shown->get<PanelParam>()->GetParam(),
                                               shown->get<PanelParam>()->GetParamIndex()};
        Popups().CloseLastPopup();
        H().step();
        return args;
    };
    // The second argument changes its meaning: for the buy and change popups it is the slot's
    // index, for the detail popup the relic's index. The id is 0 where no relic is worn.
    EXPECT_EQ(popupOf(G::GEM, "", POPUP::RELIC_SLOT_BUY), (std::pair<uint32_t, int32_t>{0, Defs::Index(G::GEM)}));
    EXPECT_EQ(popupOf(G::RING, "", POPUP::RELIC_SLOT_CHANGE), (std::pair<uint32_t, int32_t>{0, Defs::Index(G::RING)}));
    EXPECT_EQ(popupOf(G::SWORD, "Frame/FrameRelic/Icon", POPUP::RELIC_DETAIL),
              (std::pair<uint32_t, int32_t>{worn, sword}));
    // The equipped slot's own button does nothing: the frame opens the detail.
    Click(equipped, "");
    EXPECT_EQ(ShownPopup(POPUP::RELIC_DETAIL), nullptr);

    // Taking the relic off redraws the slot open.
    ASSERT_TRUE(Relics().MoveRelicToInven(Defs::Index(G::SWORD)));
    // The relic was moved by a direct call and not through the screen, so the slots have to be
    // told to redraw.
    Relics().ReloadMainTableV();
    EXPECT_FALSE(ActiveIn(equipped, "Frame/FrameRelic"));
    // The sword now lies in the inventory, which makes it an owned relic for an open slot and
    // brings the badge back.
    EXPECT_TRUE(ActiveIn(equipped, "Badge"));
    EXPECT_EQ(popupOf(G::SWORD, "", POPUP::RELIC_SLOT_CHANGE), (std::pair<uint32_t, int32_t>{0, Defs::Index(G::SWORD)}));
}

TEST_F(RelicLists, TheTopMenuSwitchesViewsAndItsAddButtonsOnlyReloadTheInventory)
{
    const int32_t a = OfGear(G::SWORD);
    Own(a);
    Start();
    OpenRelicTab();
    // No deck-add buttons on the main and inventory bars.
    EXPECT_EQ(H().find(std::string(MAIN_BAR) + "/InvenCounter"), nullptr);
    ASSERT_TRUE(Click(H().find(MAIN_BAR), "BtnBuy"));
    H().step();
    EXPECT_TRUE(H().active(SHOP_TABLE));

    // The shop's counter reloads the inventory list and stays on the shop.
    Relics().AddNewItem(a);
    // The new relic is in the collection but not yet in the inventory list. That gap is what makes
    // the reload by the counter button visible: 1 before the click, 2 after it.
    ASSERT_EQ(Relics().GetInvenList().size(), 1u);
    ASSERT_TRUE(Click(H().find(SHOP_BAR), "InvenCounter/BtnCount"));
    H().step();
    EXPECT_EQ(Relics().GetInvenList().size(), 2u);
    EXPECT_TRUE(H().active(SHOP_TABLE));
    EXPECT_FALSE(H().active(INVEN_TABLE));

    ASSERT_TRUE(Click(H().find(SHOP_BAR), "BtnInven"));
    H().step();
    EXPECT_TRUE(H().active(INVEN_TABLE));
    // Only a change is asked for, so the test does not depend on which sort order comes first. The
    // caption is then compared with the one for the new order.
    const TYPE_SORT before = Relics().GetTypeSort();
    ASSERT_TRUE(Click(H().find(INVEN_BAR), "BtnSort"));
    EXPECT_NE(Relics().GetTypeSort(), before);
    EXPECT_EQ(TextIn(H().find(INVEN_BAR), "BtnSort/Text"),
              std::string(ZURelicController::SortCaption(Relics().GetTypeSort())));
    ASSERT_TRUE(Click(H().find(INVEN_BAR), "BtnExit"));
    H().step();
    EXPECT_TRUE(H().active(MAIN_VIEW));
    EXPECT_FALSE(H().active(INVEN_TABLE));
}

} // namespace
} // namespace relic_tab_test

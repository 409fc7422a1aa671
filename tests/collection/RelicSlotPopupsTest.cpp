// The relic tab's gear slot popups: the slot purchase, the slot change list
// and the sale, with the real relic collection and a scripted server.
#include <nlohmann/json.hpp>

#include "RelicTabFixture.h"

#include "collection/screens/CellRelicSlotChange.h"
#include "collection/screens/EquipGearUI.h"
#include "collection/screens/PopupRelicSlotBuy.h"
#include "collection/screens/PopupRelicSlotChange.h"
#include "collection/screens/PopupSellRelic.h"
#include "data/Defs.h"
#include "engine/Text.h"

namespace relic_tab_test {
namespace {

using G = Defs::GEAR_INDEX;

// Locks every slot and then opens four, so the tests have locked slots to buy, such as gem and
// gloves, and open ones to fill, such as sword and neck.
class RelicSlotPopups : public RelicTabFixture {
protected:
    void SetUp() override
    {
        RelicTabFixture::SetUp();
        for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
            User().AssignGearRelic(g, STATUS_GEAR::LOCKED, 0);
        for (G g : {G::SWORD, G::ARMOR, G::RING, G::NECK})
            User().AssignGearRelic(Defs::Index(g), STATUS_GEAR::OPEN, 0);
    }
    void Settle() { ASSERT_TRUE(H().run_until_idle()); }
    template <class T>
    T& Screen(POPUP popup)
    {
        engine::GameObject* obj = ShownPopup(popup);
        EXPECT_NE(obj, nullptr);
        return *obj->get<T>();
    }
    // Needs at least one request to have been sent, as it reads the last one in the list.
    nlohmann::json LastRequest() { return nlohmann::json::parse(transport->Requests().back().json); }
    // Builds the expected sentence from the same text keys, so a change of wording in the content
    // does not break the tests.
    std::string SlotBuyDesc(G gear, int price)
    {
        return engine::text::format(Text("relicSlotBuy"), Text("uiGear_" + std::to_string(Defs::Index(gear))), price);
    }
};

TEST_F(RelicSlotPopups, TheSlotPriceRisesByAHundredAfterEachPurchaseWhicheverSlot)
{
    Start();
    OpenRelicTab();
    // 99 and 100 lie on either side of the first price. Only the refused popup is closed; the one
    // opened with 100 dia stays up for the purchase below.
    for (const auto& [dia, buyable] : {std::pair{99, false}, std::pair{100, true}}) {
        SetToken(TOKEN::DIAMOND, ZUDouble(dia));
        ASSERT_TRUE(Click(Gear(G::GEM), ""));
        auto& popup = Screen<PopupRelicSlotBuy>(POPUP::RELIC_SLOT_BUY);
        EXPECT_EQ(popup._tCost->text(), "100");
        EXPECT_EQ(popup._tDesc->text(), SlotBuyDesc(G::GEM, 100));
        EXPECT_EQ(popup._btnBuy->interactable(), buyable) << dia;
        EXPECT_EQ(popup._tCost->color() == engine::Color::white(), buyable) << dia;
        if (!buyable)
            Popups().CloseLastPopup();
    }
    const size_t sent = transport->Requests().size();
    // 9 is the index of the gem slot, and the request checked below must carry the same number.
    transport->QueueReply(R"({"method":"buy_relic_slot","result":1,"server_dia":0,"equip_gear_index":9})");
    ASSERT_TRUE(Screen<PopupRelicSlotBuy>(POPUP::RELIC_SLOT_BUY)._btnBuy->click());
    Settle();
    ASSERT_EQ(transport->Requests().size(), sent + 1);
    EXPECT_EQ(LastRequest()["method"], "buy_relic_slot");
    EXPECT_EQ(LastRequest()["equip_gear_index"], 9);
    EXPECT_EQ(LastRequest()["use_dia"], 100);
    EXPECT_EQ(ShownPopup(POPUP::RELIC_SLOT_BUY), nullptr) << "the reply closes it";
    EXPECT_FALSE(ActiveIn(Gear(G::GEM), "Lock"));

    // Any other locked slot now asks 200.
    SetToken(TOKEN::DIAMOND, ZUDouble(150));
    ASSERT_TRUE(Click(Gear(G::GLOVES), ""));
    auto& next = Screen<PopupRelicSlotBuy>(POPUP::RELIC_SLOT_BUY);
    EXPECT_EQ(next._tCost->text(), "200");
    EXPECT_EQ(next._tDesc->text(), SlotBuyDesc(G::GLOVES, 200));
    EXPECT_FALSE(next._btnBuy->interactable());
}

TEST_F(RelicSlotPopups, TheSlotChangeListsTheOtherRelicsOfTheKindAndWearsTheChosenOne)
{
    const int32_t a = OfGear(G::SWORD);
    const int32_t b = OfGear(G::SWORD, a);
    ASSERT_GE(b, 0);
    // Three copies of one sword at different reinforcement levels and one of another sword, all
    // given before Start. The ring added after them must not appear in any sword list.
    const uint32_t worn = Wear(a, 1);
    const uint32_t weak = Own(a, 0);
    const uint32_t strong = Own(a, 7);
    const uint32_t other = Own(b, 2);
    Own(OfGear(G::RING));
    Start();
    OpenRelicTab();

    const auto listed = [](const PopupRelicSlotChange& p) {
        std::vector<uint32_t> ids;
        for (const ZURelicData& r : p.GetGearItems())
            ids.push_back(r.GetId());
        return ids;
    };
    // Sorts with the popup's own comparison, so the test follows its ranking rule instead of
    // repeating it. The sort is stable: relics that compare equal keep the order in which their
    // ids are passed, which is the order they were added.
    const auto ranked = [&](std::vector<uint32_t> ids) {
        std::stable_sort(ids.begin(), ids.end(), [&](uint32_t x, uint32_t y) {
            return PopupRelicSlotChange::CompareRank(*Relics().GetData(x), *Relics().GetData(y));
        });
        return ids;
    };

    // From the equipped relic: the others only, with the worn one on top.
    Popups().Show(POPUP::RELIC_SLOT_CHANGE, worn, engine::Value(Defs::Index(G::SWORD)));
    H().step();
    auto& popup = Screen<PopupRelicSlotChange>(POPUP::RELIC_SLOT_CHANGE);
    EXPECT_EQ(listed(popup), ranked({weak, strong, other}));
    EXPECT_LT(std::find(listed(popup).begin(), listed(popup).end(), strong) - listed(popup).begin(),
              std::find(listed(popup).begin(), listed(popup).end(), weak) - listed(popup).begin());
    EXPECT_EQ(popup._tName->text(), Name(a) + " <color=#5FF34BFF>" + Text("uiEquiping") + "</color>");
    EXPECT_FALSE(popup._tGuideNoneRelic->game_object().active_self());
    Popups().CloseLastPopup();

    // From an open slot: every relic of the kind, none current.
    ASSERT_TRUE(Relics().MoveRelicToInven(Defs::Index(G::SWORD)));
    // The move changes only the collection; reloading redraws the slot as open, so that the click
    // below leads to the change list.
    Relics().ReloadMainTableV();
    ASSERT_TRUE(Click(Gear(G::SWORD), ""));
    H().step();
    auto& open = Screen<PopupRelicSlotChange>(POPUP::RELIC_SLOT_CHANGE);
    EXPECT_EQ(listed(open), ranked({worn, weak, strong, other}));
    EXPECT_EQ(open._tName->text(), Text("uiNoneCurrentRelic"));
    // Worn, weak, strong and other: the relic taken off now counts as one of the choices.
    ASSERT_EQ(open.m_tableV->row_count(), 4);

    // The first row's button wears it, closes the popup and redraws the slot.
    engine::TableCell* first = open.m_tableV->cell_at(0);
    ASSERT_NE(first, nullptr);
    // The id is read before the click, because wearing the relic closes the popup that owns this
    // cell.
    const uint32_t chosen = first->game_object().get<CellRelicSlotChange>()->GetRelicId();
    EXPECT_EQ(chosen, listed(open).front());
    EXPECT_EQ(TextIn(&first->game_object(), "Name"), Name(Relics().GetData(chosen)->_index));
    ASSERT_TRUE(Click(&first->game_object(), "BtnChange"));
    H().step();
    EXPECT_TRUE(Relics().IsOnDeck(chosen));
    EXPECT_EQ(ShownPopup(POPUP::RELIC_SLOT_CHANGE), nullptr);
    EXPECT_EQ(Gear(G::SWORD)->get<EquipGearUI>()->GetRelicId(), chosen);

    // A kind with no relic: the guide and an empty list.
    Popups().Show(POPUP::RELIC_SLOT_CHANGE, 0, engine::Value(Defs::Index(G::NECK)));
    H().step();
    auto& none = Screen<PopupRelicSlotChange>(POPUP::RELIC_SLOT_CHANGE);
    EXPECT_TRUE(none.GetGearItems().empty());
    EXPECT_TRUE(none._tGuideNoneRelic->game_object().active_self());
    EXPECT_EQ(none.m_tableV->row_count(), 0);
}

TEST_F(RelicSlotPopups, TheSaleShowsEverythingPaidAndSellsForIt)
{
    // Both J parts must be zero so that the prices are plain integers and the refund can be worked
    // out with int arithmetic.
    const int32_t a = FindRelic([](const auto& r) { return r.CostF() > 0 && r.CostupF() > 0 && r.CostJ() == 0 && r.CostupJ() == 0; });
    ASSERT_GE(a, 0);
    const uint32_t id = Own(a, 3);
    Start();
    OpenRelicTab();
    const TOKEN token = static_cast<TOKEN>(Param(a).Token());
    // Starting from zero makes the balance after the sale equal to the refund itself.
    SetToken(token, ZUDouble(0));
    // Cost x 4 + Costup x 3 x 2 / 2.
    const int refund = Param(a).CostF() * 4 + Param(a).CostupF() * 3;
    Popups().Show(POPUP::SELL_RELIC, id, engine::Value(0));
    auto& popup = Screen<PopupSellRelic>(POPUP::SELL_RELIC);
    EXPECT_EQ(popup._tSellRune->text(), ZUDouble(refund).GetStringNum());
    ASSERT_TRUE(popup._btnSell->click());
    H().step();
    EXPECT_EQ(Relics().GetData(id), nullptr);
    EXPECT_EQ(User().GetToken(token).GetStringNum(), ZUDouble(refund).GetStringNum());
    EXPECT_EQ(ShownPopup(POPUP::SELL_RELIC), nullptr);

    // A relic gone since: nothing to sell.
    Popups().Show(POPUP::SELL_RELIC, id, engine::Value(0));
    EXPECT_FALSE(Screen<PopupSellRelic>(POPUP::SELL_RELIC)._btnSell->interactable());
}

} // namespace
} // namespace relic_tab_test

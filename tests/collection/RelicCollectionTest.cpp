// The relic collection: wearing, swapping and taking off relics (with a full
// inventory and a locked slot), reinforcement and its cap, the sale's full
// refund, phantom slots, the inventory order and the list views.
#include "RelicFixture.h"

#include <algorithm>

#include "engine/ResourceRegistry.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"

namespace collection_testing {
namespace {

using RelicCollection = RelicFixture;
using E = Defs::RELIC_EFFECT;
using G = Defs::GEAR_INDEX;

// Relic rows of the built data used below (checked in the first test).
constexpr int32_t WORN_SWORD = 0;   // SWORD, MATERIAL_0, cost 5 + 1 per step, ATK 3 + 1
constexpr int32_t WORN_GLOVES = 1;  // GLOVES (locked for a new player)
constexpr int32_t EPIC_SWORD = 50;  // SWORD, ATK 22 + 4
constexpr int32_t RARE_SWORD = 30;  // SWORD, MATERIAL_0, cost 40 + 8 per step
constexpr int32_t WORN_ARMOR = 3;   // ARMOR, DEF 3 + 1

class RelicCollectionNew : public RelicFixture {
protected:
    void SetUp() override
    {
        RelicFixture::SetUp();
        // A new player's slots: SWORD, ARMOR, RING and NECK open.
        for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
            User().AssignGearRelic(g, STATUS_GEAR::LOCKED, 0);
        for (G g : {G::SWORD, G::ARMOR, G::RING, G::NECK})
            User().AssignGearRelic(Defs::Index(g), STATUS_GEAR::OPEN, 0);
        User().AssignSubToken(SUB_TOKEN::INVEN_RELIC, 0);
    }
};

TEST_F(RelicCollectionNew, TheRowsTheTestsUseAreWhatTheySay)
{
    EXPECT_EQ(Row(WORN_SWORD).GearIndex(), Defs::Index(G::SWORD));
    EXPECT_EQ(Row(WORN_SWORD).Effect(), Defs::Index(E::ATK_INCREASE));
    EXPECT_EQ(Row(WORN_SWORD).Token(), Defs::Index(TOKEN::MATERIAL_0));
    EXPECT_EQ(Row(WORN_GLOVES).GearIndex(), Defs::Index(G::GLOVES));
    EXPECT_EQ(Row(EPIC_SWORD).GearIndex(), Defs::Index(G::SWORD));
    EXPECT_EQ(Row(EPIC_SWORD).Effect(), Defs::Index(E::ATK_INCREASE));
    EXPECT_EQ(Row(RARE_SWORD).CostF(), 40);
    EXPECT_EQ(Row(RARE_SWORD).CostupF(), 8);
    EXPECT_EQ(Row(WORN_ARMOR).Effect(), Defs::Index(E::DEF_INCREASE));
}

TEST_F(RelicCollectionNew, WearingASecondSwordSwapsTheFirstBackAndAFullInventoryKeepsTheWornOne)
{
    const uint32_t a = Own(WORN_SWORD);
    const uint32_t b = Own(EPIC_SWORD, 1);
    for (int i = 0; i < 6; ++i)
        Own(WORN_GLOVES);
    InitRelics();
    ASSERT_EQ(relics->GetInvenCapacity(), 8);
    ASSERT_EQ(relics->GetCountOnInven(), 8);
    ASSERT_TRUE(relics->IsFullInven());

    // Wearing works with the inventory full: it only frees a place.
    ASSERT_TRUE(relics->MoveRelicToDeck(a));
    EXPECT_TRUE(relics->IsOnDeck(a));
    EXPECT_EQ(Slot(G::SWORD), (ZUGearRelic{STATUS_GEAR::EQUIPED, a}));
    EXPECT_EQ(relics->GetCountOnInven(), 7);
    EXPECT_EQ(Sum(E::ATK_INCREASE), 3);

    // The second sword takes the slot; the first is back in the list.
    ASSERT_TRUE(relics->MoveRelicToDeck(b));
    EXPECT_FALSE(relics->IsOnDeck(a));
    EXPECT_TRUE(relics->IsOnDeck(b));
    EXPECT_EQ(relics->GetCountOnInven(), 7);
    const auto& inven = relics->GetInvenList();
    EXPECT_NE(std::find(inven.begin(), inven.end(), a), inven.end());
    EXPECT_EQ(std::find(inven.begin(), inven.end(), b), inven.end());
    EXPECT_EQ(Sum(E::ATK_INCREASE), 22 + 4);

    // Full again: taking the sword off is refused with its message.
    relics->AddNewItem(WORN_GLOVES);
    ASSERT_TRUE(relics->IsFullInven());
    EXPECT_FALSE(relics->MoveRelicToInven(Defs::Index(G::SWORD)));
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::FULL_INVEN_RELIC));
    EXPECT_TRUE(relics->IsOnDeck(b));
    EXPECT_EQ(Sum(E::ATK_INCREASE), 26);

    // With room it comes off and its effect goes.
    relics->SellItem(a);
    Popups().CloseLastPopup();
    EXPECT_TRUE(relics->MoveRelicToInven(Defs::Index(G::SWORD)));
    EXPECT_EQ(Slot(G::SWORD), (ZUGearRelic{STATUS_GEAR::OPEN, 0}));
    EXPECT_FALSE(relics->IsOnDeck(b));
    EXPECT_EQ(Sum(E::ATK_INCREASE), 0);
    EXPECT_EQ(ShownMessage(POPUP::COMMON), -1);
}

TEST_F(RelicCollectionNew, ALockedSlotTakesNothingUntilItIsBought)
{
    const uint32_t gloves = Own(WORN_GLOVES);
    InitRelics();
    EXPECT_FALSE(relics->MoveRelicToDeck(gloves));
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::LOCK_RELIC_SLOT));
    EXPECT_EQ(Slot(G::GLOVES), (ZUGearRelic{STATUS_GEAR::LOCKED, 0}));
    EXPECT_FALSE(relics->IsOnDeck(gloves));
    EXPECT_EQ(relics->GetCount_OpenedRelicSlots(), 4);

    relics->BuySlot(Defs::Index(G::GLOVES));
    EXPECT_EQ(relics->GetCount_OpenedRelicSlots(), 5);
    EXPECT_TRUE(relics->MoveRelicToDeck(gloves));
    EXPECT_EQ(Sum(E::MELEE_ATK_INCREASE), 3);
    // Buying a worn slot again does not empty it.
    relics->BuySlot(Defs::Index(G::GLOVES));
    EXPECT_TRUE(relics->IsOnDeck(gloves));
    // Ids that are not owned change nothing.
    EXPECT_FALSE(relics->MoveRelicToDeck(999));
    EXPECT_FALSE(relics->SellItem(999));
    EXPECT_FALSE(relics->UpgradeItem(999));
}

TEST_F(RelicCollectionNew, TheSaleGivesBackThePriceAndEveryReinforceStep)
{
    struct Case {
        int32_t index;
        int32_t reinforce;
        int64_t refund; // cost x (r + 1) + costup x r x (r - 1) / 2
    };
    const Case cases[] = {
        {WORN_SWORD, 0, 5},
        {RARE_SWORD, 0, 40},
        {RARE_SWORD, 3, 40 * 4 + 8 * 3},
        {RARE_SWORD, 20, 40 * 21 + 8 * 190},
    };
    std::vector<uint32_t> ids;
    for (const Case& c : cases)
        ids.push_back(Own(c.index, c.reinforce));
    InitRelics();
    for (size_t i = 0; i < ids.size(); ++i) {
        User().AssignToken(TOKEN::MATERIAL_0, ZUDouble(0), false);
        ASSERT_TRUE(relics->SellItem(ids[i]));
        EXPECT_EQ(Balance(TOKEN::MATERIAL_0).GetLongForSecure(), cases[i].refund) << "case " << i;
        EXPECT_EQ(relics->GetData(ids[i]), nullptr);
    }
}

TEST_F(RelicCollectionNew, SellingTheWornRelicOpensItsSlotAndDropsItsEffect)
{
    const uint32_t id = Wear(EPIC_SWORD, 2);
    InitRelics();
    ASSERT_EQ(Sum(E::ATK_INCREASE), 22 + 8);
    ASSERT_TRUE(relics->SellItem(id));
    EXPECT_EQ(Slot(G::SWORD), (ZUGearRelic{STATUS_GEAR::OPEN, 0}));
    EXPECT_EQ(Sum(E::ATK_INCREASE), 0);
}

TEST_F(RelicCollectionNew, EachReinforceStepCostsMoreAndTheTwentiethIsTheLast)
{
    const uint32_t id = Wear(RARE_SWORD, 0);
    InitRelics();
    // Short of the token: nothing happens.
    User().AssignToken(TOKEN::MATERIAL_0, ZUDouble(39), false);
    EXPECT_FALSE(relics->UpgradeItem(id));
    EXPECT_EQ(relics->GetData(id)->_reinforce, 0);
    EXPECT_EQ(Balance(TOKEN::MATERIAL_0).GetLongForSecure(), 39);

    // Step k costs 40 + 8 k; all twenty cost 40 x 20 + 8 x 190.
    User().AssignToken(TOKEN::MATERIAL_0, ZUDouble(40 * 20 + 8 * 190 + 7), false);
    for (int k = 0; k < 20; ++k)
        ASSERT_TRUE(relics->UpgradeItem(id)) << "step " << k;
    EXPECT_EQ(relics->GetData(id)->_reinforce, Defs::MAX_REINFORCE_RELIC);
    EXPECT_EQ(Balance(TOKEN::MATERIAL_0).GetLongForSecure(), 7);
    EXPECT_EQ(Sum(E::ORC_ATK_INCREASE), Row(RARE_SWORD).EffectV() + 20 * Row(RARE_SWORD).EffectUp());

    // At 20 the step does nothing, however rich the player.
    User().AssignToken(TOKEN::MATERIAL_0, ZUDouble(1, 5), false);
    EXPECT_FALSE(relics->UpgradeItem(id));
    EXPECT_EQ(relics->GetData(id)->_reinforce, 20);
    EXPECT_EQ(Balance(TOKEN::MATERIAL_0).GetDouble(), ZUDouble(1, 5).GetDouble());
}

TEST_F(RelicCollectionNew, ASlotWearingARelicNoLongerOwnedOpensAtTheRebuild)
{
    const uint32_t kept = Wear(WORN_ARMOR);
    User().AssignGearRelic(Defs::Index(G::SWORD), STATUS_GEAR::EQUIPED, 424242);
    // A relic saved in a slot of another kind is not worn either.
    const uint32_t misplaced = Own(WORN_SWORD);
    User().AssignGearRelic(Defs::Index(G::RING), STATUS_GEAR::EQUIPED, misplaced);
    auto& widgets = engine::create_object("Widgets");
    std::vector<GearWidgetRecorder*> ui;
    for (int g = 0; g < ZURelicController::NUM_GEARS; ++g) {
        ui.push_back(&engine::create_object("Gear" + std::to_string(g), &widgets).add_component<GearWidgetRecorder>());
        relics->SetEquipGearUI(g, ui.back());
    }
    InitRelics();

    EXPECT_EQ(Slot(G::SWORD), (ZUGearRelic{STATUS_GEAR::OPEN, 0}));
    EXPECT_EQ(Slot(G::RING), (ZUGearRelic{STATUS_GEAR::OPEN, 0}));
    EXPECT_EQ(ui[Defs::Index(G::SWORD)]->shown, "open");
    EXPECT_EQ(ui[Defs::Index(G::ARMOR)]->shown, "equip");
    EXPECT_EQ(ui[Defs::Index(G::ARMOR)]->relicId, kept);
    EXPECT_EQ(ui[Defs::Index(G::GLOVES)]->shown, "lock");
    EXPECT_EQ(ui[Defs::Index(G::BOOK)]->gear, Defs::Index(G::BOOK));
    EXPECT_EQ(Sum(E::ATK_INCREASE), 0);
    EXPECT_EQ(Sum(E::DEF_INCREASE), 3);
    // The freed slot takes a sword again.
    EXPECT_TRUE(relics->MoveRelicToDeck(misplaced));
    EXPECT_EQ(ui[Defs::Index(G::SWORD)]->relicId, misplaced);
}

TEST_F(RelicCollectionNew, TheInventorySortsCycleThroughTheFourOrders)
{
    // Gear, effect and token differ between these rows.
    const uint32_t rareSword = Own(RARE_SWORD);    // rank 3, gear 0, effect 20, token 9
    const uint32_t wornArmor = Own(WORN_ARMOR, 5); // rank 0, gear 3, effect 6, token 12
    const uint32_t wornSword = Own(WORN_SWORD, 9); // rank 0, gear 0, effect 5, token 9
    const uint32_t gloves = Own(WORN_GLOVES, 1);   // rank 0, gear 1, effect 8, token 10
    engine::GameObject& menu = engine::create_object("TopMenu");
    auto& captions = menu.add_component<TopMenuRecorder>();
    relics->SetTopMenu(&menu);
    InitRelics();
    EXPECT_EQ(relics->GetAllRelicString(), "[30:0,3:5,0:9,1:1]");
    using V = std::vector<uint32_t>;
    EXPECT_EQ(relics->GetInvenList(), (V{rareSword, wornSword, wornArmor, gloves}));
    relics->ClickChangeSort();
    EXPECT_EQ(relics->GetInvenList(), (V{rareSword, wornSword, gloves, wornArmor}));
    relics->ClickChangeSort();
    EXPECT_EQ(relics->GetInvenList(), (V{wornSword, wornArmor, gloves, rareSword}));
    relics->ClickChangeSort();
    EXPECT_EQ(relics->GetInvenList(), (V{rareSword, wornSword, gloves, wornArmor}));
    relics->ClickChangeSort();
    EXPECT_EQ(relics->GetTypeSort(), TYPE_SORT::RANK);
    EXPECT_EQ(captions.captions, (std::vector<std::string>{"장비순", "효과순", "룬 종류순", "랭크순"}));
}

// An inventory row that keeps what its two places show.
class InvenRowRecorder : public engine::Component, public IRelicInvenRow {
public:
    std::array<uint32_t, 2> ids{};
    void SetItem(int32_t part, const ZURelicData& relic) override { ids[static_cast<size_t>(part)] = relic.GetId(); }
    void Clear(int32_t part) override { ids[static_cast<size_t>(part)] = 0; }
};

TEST_F(RelicCollectionNew, TheInventoryListShowsTheWholeCapacityAndEveryRelicPastIt)
{
    H().app().resources().add("Test/RelicRow", [](engine::GameObject* parent) -> engine::GameObject* {
        engine::GameObject& row = engine::create_object("Row", parent);
        row.add_component<InvenRowRecorder>();
        return &row;
    });
    engine::GameObject& holder = engine::create_object("Inven");
    holder.rect().stretch();
    auto& view = holder.add_component<engine::TableView>();
    relics->SetTableViews(nullptr, &view);
    relics->SetCellTemplates("", "Test/RelicRow");
    const uint32_t only = Own(WORN_SWORD);
    InitRelics();
    EXPECT_EQ(relics->rows(view), 4) << "a capacity of 8 is 4 rows";
    User().AssignSubToken(SUB_TOKEN::INVEN_RELIC, 1);
    EXPECT_EQ(relics->rows(view), 6);

    engine::TableCell* first = relics->cell_for_row(view, 0);
    auto* row = first->game_object().get<InvenRowRecorder>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ids, (std::array<uint32_t, 2>{only, 0}));

    // Boxes and replies may overfill it: 13 relics in 12 places are 7 rows.
    for (int i = 0; i < 12; ++i)
        relics->AddNewItem(WORN_GLOVES);
    relics->ReloadInvenList();
    EXPECT_EQ(relics->rows(view), 7);
    auto* last = relics->cell_for_row(view, 6)->game_object().get<InvenRowRecorder>();
    EXPECT_EQ(last->ids[0], relics->GetInvenList()[12]);
    EXPECT_EQ(last->ids[1], 0u);
}

TEST_F(RelicCollectionNew, NewRelicsGetFreshIdsAndBadIndicesAddNothing)
{
    InitRelics();
    const uint32_t a = relics->AppendRelic(WORN_SWORD);
    const uint32_t b = relics->AppendRelic(WORN_SWORD);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(relics->GetData(a)->_rank, Row(WORN_SWORD).Rank());
    EXPECT_EQ(relics->GetData(a)->_reinforce, 0);
    EXPECT_EQ(relics->AddNewItem(-1), 0u);
    EXPECT_EQ(relics->AppendRelic(Data().GetRelicNum()), 0u);
    EXPECT_EQ(relics->GetAllItemList().size(), 2u);
    EXPECT_TRUE(relics->HasRelicIndex(WORN_SWORD));
    EXPECT_FALSE(relics->HasRelicIndex(WORN_GLOVES));
    EXPECT_TRUE(relics->HasGearEquipAvailable(Defs::Index(G::SWORD)));
    EXPECT_FALSE(relics->HasGearEquipAvailable(Defs::Index(G::GEM)));
}

} // namespace
} // namespace collection_testing

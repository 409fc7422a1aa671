// Minion revolution: the default selection, the refund, and the revolution
// on the server's reply.
#include "DeckFixture.h"

#include "backend/Backend.h"
#include "collection/ZUCollectionReplies.h"
#include "server/ZUBackendConnection.h"
#include "shell/POPUP.h"

#include <cstdio>
#include <set>

namespace collection_testing {
namespace {

// Finds a usable recipe in the loaded data instead of naming one, so the tests hold for other
// tables as long as one recipe has two distinct materials. Each test then owns a target of that
// kind and calls the deck directly, or through a queued server reply.
class Revolution : public DeckFixture {
protected:
    int32_t kind = -1;
    // Points at a row held by the data manager; the fixture does not own it.
    const ZU_DB::RevParam* recipe = nullptr;
    // The recipe's materials in column order, without empty places, repeats or the kind itself.
    std::vector<int32_t> materials;

    void SetUp() override
    {
        DeckFixture::SetUp();
        // The first kind whose recipe names two or more distinct materials
        // other than itself.
        for (int32_t i = 0; i < Data().GetTotalMinionCount() && !recipe; ++i) {
            const ZU_DB::RevParam* row = Data().GetRevolutionMinionInfo(i);
            if (!row)
                continue;
            std::vector<int32_t> kinds;
            // A place holding -1 is empty. Materials 7, -1, 7, i, 12 would give the list 7, 12.
            for (int32_t m : {row->Material0(), row->Material1(), row->Material2(), row->Material3(), row->Material4()})
                if (m != -1 && m != i && std::find(kinds.begin(), kinds.end(), m) == kinds.end())
                    kinds.push_back(m);
            if (kinds.size() >= 2) {
                kind = i;
                recipe = row;
                materials = kinds;
            }
        }
        ASSERT_NE(recipe, nullptr);
    }

    // The medals spent to bring a minion from 0 to this reinforcement, which is what a refund has
    // to return.
    ZUDouble Medals(int reinforce) { return Data().GetCostReinforce_from_to(0, reinforce); }
    int32_t Result() { return recipe->RevIndex(); }
};

TEST_F(Revolution, DefaultsPickTheLeastReinforcedMaterialAndRefundEveryMedalOnce)
{
    // Two minions of the first material compete, at +40 and +5, and the weaker one should be
    // chosen so that the player's better minion is spared.
    const uint32_t target = Own(kind, true, 30);
    const uint32_t strong = Own(materials[0], true, 40);
    const uint32_t weak = Own(materials[0], false, 5);
    const uint32_t second = Own(materials[1], false, 0);
    InitDeck();
    deck->ClearMaterial();
    // Selects the target and fills in the default materials, so the minions must be owned before
    // this call.
    deck->ResetRevolution(target);

    EXPECT_EQ(deck->GetRevolutionTargetId(), target);
    EXPECT_EQ(deck->GetRevMaterialIdFromIndex(materials[0]), weak);
    EXPECT_EQ(deck->GetRevMaterialIdFromIndex(materials[1]), second);
    // 30 steps for the target and 5 for the weak material; the second material is at 0 and adds
    // nothing.
    ZUDouble refund = Medals(30);
    refund.Add(Medals(5));
    EXPECT_EQ(deck->GetRevolutionData().GetTotalMedals(static_cast<int>(TOKEN::MEDAL)).GetDouble(), refund.GetDouble());
    // The player may choose another one of the kind.
    EXPECT_TRUE(deck->ChangeRevMaterial(materials[0], strong));
    EXPECT_EQ(deck->GetRevMaterialIdFromIndex(materials[0]), strong);
}

TEST_F(Revolution, TheTargetIsNeverItsOwnMaterial)
{
    const uint32_t target = Own(kind, true, 100);
    const uint32_t twin = Own(kind, false, 3);
    InitDeck();
    deck->ResetRevolution(target);
    // Both ways of naming a material must refuse the target, or one minion would be consumed and
    // refunded twice.
    EXPECT_FALSE(deck->ChangeRevMaterial(kind, target));
    EXPECT_FALSE(deck->AddRevMaterial(kind, target));
    // A material of the wrong kind is refused too.
    EXPECT_FALSE(deck->ChangeRevMaterial(materials[0], twin));
    // No material is owned, so the refund has to be the target's 100 steps and nothing more.
    deck->CalcRevMedals();
    EXPECT_EQ(deck->GetRevolutionData().GetTotalMedals(static_cast<int>(TOKEN::MEDAL)).GetDouble(),
              Medals(100).GetDouble());
}

TEST_F(Revolution, TheReplyConsumesTargetAndMaterialsAndAddsOneResult)
{
    const uint32_t target = Own(kind, true, 20);
    std::vector<uint32_t> used;
    for (int32_t m : materials)
        used.push_back(Own(m, true, 10));
    // A spare of the first material at +50. The default choice takes the one at +10, so this one
    // must survive.
    const uint32_t kept = Own(materials[0], false, 50);
    InitDeck();
    deck->ResetRevolution(target);
    const ZUDouble medalsBefore = User().GetToken(TOKEN::MEDAL);
    const int revsBefore = User().GetArchievement_totalRev();
    // The ids owned before the reply are noted, as the new minion's id is not known in advance.
    // Whatever is owned afterwards and is not in this set was added by the revolution.
    std::set<uint32_t> before;
    for (const ZUMinionData& m : deck->GetAllItemList())
        before.insert(m.GetId());

    ASSERT_TRUE(deck->ResponseRevoluetion(kind));
    EXPECT_EQ(deck->GetData(target), nullptr);
    for (uint32_t id : used)
        EXPECT_EQ(deck->GetData(id), nullptr);
    EXPECT_NE(deck->GetData(kept), nullptr);
    std::vector<ZUMinionData> added;
    for (const ZUMinionData& m : deck->GetAllItemList())
        if (!before.count(m.GetId()))
            added.push_back(m);
    // A fatal check, because the next line reads the first entry.
    ASSERT_EQ(added.size(), 1u);
    const ZUMinionData* made = &added[0];
    EXPECT_EQ(made->_index, Result());
    EXPECT_EQ(made->_level, 0);
    EXPECT_EQ(made->_reinforce, 0);
    EXPECT_TRUE(made->_isOnDeck);
    ZUDouble expected = medalsBefore;
    // With two materials the refund is 20 steps for the target plus 10 steps twice.
    expected.Add(Medals(20));
    for (size_t i = 0; i < materials.size(); ++i)
        expected.Add(Medals(10));
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), expected.GetDouble());
    EXPECT_EQ(User().GetArchievement_totalRev(), revsBefore + 1);
    EXPECT_TRUE(Shown(POPUP::FX_REV_MINION));
    // The popup is given the kind of the result, not the id of the new minion.
    EXPECT_EQ(ShownItemId(POPUP::FX_REV_MINION), static_cast<uint32_t>(Result()));
    for (uint32_t id : deck->GetMainList())
        EXPECT_NE(id, target);
}

TEST_F(Revolution, AStaleSelectionNeverEvolvesAnotherMinion)
{
    const uint32_t target = Own(kind, true, 0);
    const uint32_t a = Own(materials[0], false, 0);
    Own(materials[1], false, 0);
    InitDeck();
    deck->ResetRevolution(target);
    // Counted before the material leaves, so the one minion missing at the end is that material
    // and the refused replies took nothing.
    const size_t owned = deck->GetAllItemList().size();

    // The reply names another kind than the selected target's.
    EXPECT_FALSE(deck->ResponseRevoluetion(materials[0]));
    // A chosen material left meanwhile.
    deck->RemoveItem(a);
    EXPECT_FALSE(deck->ResponseRevoluetion(kind));
    EXPECT_EQ(deck->GetAllItemList().size(), owned - 1);
    EXPECT_NE(deck->GetData(target), nullptr);
    EXPECT_FALSE(Shown(POPUP::FX_REV_MINION));
}

TEST_F(Revolution, TheRefundCountsTheReinforcementAtTheReply)
{
    const uint32_t target = Own(kind, true, 60);
    for (int32_t m : materials)
        Own(m, false, 0);
    InitDeck();
    deck->ResetRevolution(target);
    // The medals were withdrawn while the request was out.
    ASSERT_TRUE(deck->WithdrawMedal(target));
    // Read after the withdrawal has paid the medals back. A refund remembered from the selection
    // would pay the 60 steps a second time and raise the balance above this value.
    const ZUDouble before = User().GetToken(TOKEN::MEDAL);
    ASSERT_TRUE(deck->ResponseRevoluetion(kind));
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), before.GetDouble());
}

TEST_F(Revolution, ARefusedOrShortPaymentEvolvesNothing)
{
    const uint32_t target = Own(kind, true, 0);
    for (int32_t m : materials)
        Own(m, false, 0);
    InitDeck();
    deck->ResetRevolution(target);
    // The first reply carries a non-zero result; the second has result 0 but no server_dia field.
    // Neither may consume the target. Both rounds use the same selection, so the second also
    // relies on the first having changed nothing.
    for (const char* reply : {R"({"method":"rev_minion","result":777,"server_dia":3,"rev_index":%d})",
                              R"({"method":"rev_minion","result":0,"rev_index":%d})"}) {
        char text[160];
        std::snprintf(text, sizeof text, reply, kind);
        // Queued before the call, so that the answer is waiting when the request goes out; Settle
        // then lets it be handled.
        transport->QueueReply(text);
        ASSERT_TRUE(Api().CallRevMinion(Defs::COST_REVOLUTION[0], kind));
        Settle();
        EXPECT_NE(deck->GetData(target), nullptr) << reply;
        Popups().CloseLastPopup();
    }
}

} // namespace
} // namespace collection_testing

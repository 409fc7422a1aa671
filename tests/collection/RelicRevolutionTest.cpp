// Relic revolution on the relic controller: the default selection and its
// refunds, the revolution with a worn target or a worn material (and the
// effect sums after it), and replies for a stale or refused revolution.
#include "RelicFixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace collection_testing {
namespace {

using E = Defs::RELIC_EFFECT;

// Plays relic revolutions from selection to reply: a test gives the player relics, ResetRevolution
// picks the target and its materials, and Reply scripts a server answer and sends the request. The
// controller is then read back for consumed relics, the new relic, gear slots, effect sums and
// refunds. The expected refunds come from Paid, worked out from the data rows apart from the
// controller's own totals. Relics must be owned before InitRelics, and a selection must exist
// before Reply, which takes its price from it.
class RelicRevolution : public RelicFixture {
protected:
    static constexpr int32_t TARGET = 0; // a rank-0 relic with a revolution row
    // Points at the data's row and is not owned; null until SetUp has found it. The -1 in m1 and
    // m2 is also how a row marks an unused material place.
    const ZU_DB::RevParam* rev = nullptr;
    int32_t m1 = -1;
    int32_t m2 = -1;

    void SetUp() override
    {
        RelicFixture::SetUp();
        // All slots start open and empty, so a slot or an effect sum seen later can only come from
        // what the test itself wears.
        for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
            User().AssignGearRelic(g, STATUS_GEAR::OPEN, 0);
        rev = Data().GetRevolutionRelicInfo(TARGET);
        ASSERT_NE(rev, nullptr);
        m1 = rev->Material0();
        m2 = rev->Material1();
        ASSERT_GE(m1, 0);
        ASSERT_GE(m2, 0);
        // The tests supply relics for m1 and m2 only, so a third material would upset both the
        // count of 2 and the expected refunds.
        ASSERT_EQ(rev->Material2(), -1) << "the data's first row names two materials";
        // Balances start at zero so that a balance after a revolution equals the refund itself.
        for (TOKEN t : {TOKEN::MATERIAL_0, TOKEN::MATERIAL_1, TOKEN::MATERIAL_2, TOKEN::MATERIAL_3, TOKEN::MATERIAL_4})
            User().AssignToken(t, ZUDouble(0), false);
    }

    // Everything paid for a relic of the index at reinforce r.
    ZUDouble Paid(int32_t index, int32_t r)
    {
        // One base cost for the relic plus one for each of the r reinforcements, with the step-up
        // growing by one each time: 0 + 1 + ... + (r - 1). At r = 3 that is 4 costs and 3
        // step-ups; at r = 0 it is 1 cost and none. The product r * (r - 1) is even, so the
        // halving loses nothing.
        const auto& row = Row(index);
        ZUDouble total(row.CostF(), row.CostJ());
        total.Multiple(r + 1);
        ZUDouble up(row.CostupF(), row.CostupJ());
        up.Multiple(r * (r - 1) / 2);
        total.Add(up);
        return total;
    }
    TOKEN TokenOf(int32_t index) { return static_cast<TOKEN>(Row(index).Token()); }
    void Reply(const std::string& json)
    {
        // The reply is queued first so that it is waiting when the request goes out. The call must
        // be accepted even where the test expects the reply to change nothing.
        transport->QueueReply(json);
        ASSERT_TRUE(Api().CallRevRelic(relics->GetRevolutionPrice(), TARGET));
        Settle();
    }
    static std::string Ok(int32_t index)
    {
        // Result 1 is success, and rev_index has to echo the relic asked for; other values are
        // used to provoke a refusal.
        return R"({"method":"rev_relic","result":1,"server_dia":0,"rev_index":)" + std::to_string(index) + "}";
    }
    std::vector<ZURelicData> OfIndex(int32_t index)
    {
        // Returns copies, so a test can go on using them after the controller's list has changed.
        std::vector<ZURelicData> out;
        for (const auto& r : relics->GetAllItemList())
            if (r._index == index)
                out.push_back(r);
        return out;
    }
};

TEST_F(RelicRevolution, TheLeastReinforcedMaterialsAreChosenAndEverythingPaidIsRefunded)
{
    const uint32_t target = Own(TARGET, 3);
    // The relic at 7 is added before the one at 2, so merely taking the first one found would pick
    // the wrong material.
    Own(m1, 7);
    const uint32_t low = Own(m1, 2);
    const uint32_t other = Own(m2, 0);
    InitRelics();
    relics->ClearMaterial();
    relics->ResetRevolution(target);
    EXPECT_EQ(relics->GetRevolutionTargetId(), target);
    EXPECT_EQ(relics->GetRevMaterialIdFromIndex(m1), low);
    EXPECT_EQ(relics->GetRevMaterialIdFromIndex(m2), other);
    EXPECT_EQ(relics->GetRevolutionData().CountMaterials(), 2);

    std::map<int32_t, double> want;
    // Added up rather than assigned, because relics may share a token. Tokens that none of them
    // uses read as 0 from the map, so the loop also proves that nothing else is refunded.
    want[Defs::Index(TokenOf(TARGET))] += Paid(TARGET, 3).GetDouble();
    want[Defs::Index(TokenOf(m1))] += Paid(m1, 2).GetDouble();
    want[Defs::Index(TokenOf(m2))] += Paid(m2, 0).GetDouble();
    for (int t = 0; t < static_cast<int>(ZURevolutionData::NUM_REFUND_TOKENS); ++t)
        EXPECT_DOUBLE_EQ(relics->GetRevolutionData().GetTotalMedals(t).GetDouble(), want[t]) << "token " << t;

    // A changed material changes the refund.
    relics->ChangeRevMaterial(m1, OfIndex(m1)[0]._reinforce == 7 ? OfIndex(m1)[0]._id : OfIndex(m1)[1]._id);
    relics->CalcRevMedals();
    EXPECT_DOUBLE_EQ(relics->GetRevolutionData().GetTotalMedals(Defs::Index(TokenOf(m1))).GetDouble(),
                     want[Defs::Index(TokenOf(m1))] - Paid(m1, 2).GetDouble() + Paid(m1, 7).GetDouble());
}

TEST_F(RelicRevolution, TheTargetIsNeverItsOwnMaterial)
{
    const uint32_t target = Own(TARGET);
    const uint32_t twin = Own(TARGET, 4);
    InitRelics();
    relics->ResetRevolution(target);
    // The twin shares the target's index, yet only the twin is listed: the target is left out by
    // id, not by index.
    EXPECT_EQ(relics->GetIdsFromIndex(TARGET), std::vector<uint32_t>{twin});
    // Naming it as a material makes the selection invalid, and it refunds once.
    relics->ChangeRevMaterial(m1, target);
    relics->CalcRevMedals();
    EXPECT_FALSE(relics->IsRevolutionValid());
    // No real material is owned, so the total is exactly one base cost; counting the relic as both
    // target and material would give two.
    EXPECT_DOUBLE_EQ(relics->GetRevolutionData().GetTotalMedals(Defs::Index(TokenOf(TARGET))).GetDouble(),
                     Paid(TARGET, 0).GetDouble());
}

TEST_F(RelicRevolution, AWornTargetsSlotTakesTheNewRelicAndTheSumsFollow)
{
    const uint32_t target = Wear(TARGET, 5);
    const uint32_t a = Own(m1, 1);
    const uint32_t b = Own(m2, 0);
    InitRelics();
    const auto gear = static_cast<Defs::GEAR_INDEX>(Row(TARGET).GearIndex());
    const E oldKind = static_cast<E>(Row(TARGET).Effect());
    // Makes sure the old effect was counted at first, or its absence afterwards would prove
    // nothing.
    ASSERT_GT(Sum(oldKind), 0);
    relics->ResetRevolution(target);

    Reply(Ok(TARGET));

    EXPECT_EQ(relics->GetData(target), nullptr);
    EXPECT_EQ(relics->GetData(a), nullptr);
    EXPECT_EQ(relics->GetData(b), nullptr);
    const auto made = OfIndex(rev->RevIndex());
    ASSERT_EQ(made.size(), 1u);
    // The target's 5 reinforcements are not carried over; they come back as tokens, 6 costs and 10
    // step-ups.
    EXPECT_EQ(made[0]._reinforce, 0);
    EXPECT_EQ(Slot(gear), (ZUGearRelic{STATUS_GEAR::EQUIPED, made[0]._id}));
    EXPECT_TRUE(relics->IsOnDeck(made[0]._id));
    const auto& newRow = Row(rev->RevIndex());
    ZURelicEffectSums expected;
    // The sums are compared as a whole, so any remainder of the old relic's effect would fail as
    // well as a missing new one.
    expected.Add(newRow.Effect(), ZUItemEffect(newRow.Effect(), newRow.EffectV(), newRow.EffectUp()).ValueAt(0));
    EXPECT_EQ(relics->GetEffectSums(), expected);
    // The five material balances grew by what the three consumed relics cost.
    std::map<TOKEN, double> paid;
    paid[TokenOf(TARGET)] += Paid(TARGET, 5).GetDouble();
    paid[TokenOf(m1)] += Paid(m1, 1).GetDouble();
    paid[TokenOf(m2)] += Paid(m2, 0).GetDouble();
    for (TOKEN t : {TOKEN::MATERIAL_0, TOKEN::MATERIAL_1, TOKEN::MATERIAL_2, TOKEN::MATERIAL_3, TOKEN::MATERIAL_4})
        EXPECT_DOUBLE_EQ(Balance(t).GetDouble(), paid[t]) << Defs::Index(t);
    // The popup is given the relic's index in the data, not the id of the new copy.
    EXPECT_EQ(ShownItemId(POPUP::FX_REV_RELIC), static_cast<uint32_t>(rev->RevIndex()));
}

TEST_F(RelicRevolution, AWornMaterialsSlotOpensAndItsEffectIsGone)
{
    const uint32_t target = Own(TARGET);
    const uint32_t worn = Wear(m1, 2);
    Own(m2);
    InitRelics();
    const auto gear = static_cast<Defs::GEAR_INDEX>(Row(m1).GearIndex());
    const E kind = static_cast<E>(Row(m1).Effect());
    ASSERT_GT(Sum(kind), 0);
    relics->ResetRevolution(target);
    // This is the only m1 relic owned, so being worn must not hide it from the selection.
    EXPECT_EQ(relics->GetRevMaterialIdFromIndex(m1), worn) << "worn relics are candidates";

    Reply(Ok(TARGET));

    EXPECT_EQ(relics->GetData(worn), nullptr);
    // The slot goes back to open with id 0, not to locked, so it can be used again.
    EXPECT_EQ(Slot(gear), (ZUGearRelic{STATUS_GEAR::OPEN, 0}));
    EXPECT_EQ(relics->GetEffectSums(), ZURelicEffectSums{});
    const auto made = OfIndex(rev->RevIndex());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(relics->IsOnDeck(made[0]._id)) << "an unworn target's result goes to the inventory";
}

TEST_F(RelicRevolution, AStaleOrRefusedRevolutionChangesNothing)
{
    const uint32_t target = Own(TARGET);
    const uint32_t a = Own(m1);
    const uint32_t b = Own(m2);
    InitRelics();
    relics->ResetRevolution(target);
    const auto before = relics->GetAllItemList().size();

    // The server refused the spending; or it echoes another relic.
    Reply(R"({"method":"rev_relic","result":777,"server_dia":0,"rev_index":0})");
    Reply(Ok(m1));
    Reply(R"({"method":"rev_relic","result":1,"server_dia":0})");
    // A revolution carried out would take three relics and add one, leaving the list two shorter.
    EXPECT_EQ(relics->GetAllItemList().size(), before);
    EXPECT_NE(relics->GetData(target), nullptr);

    // A material sold since the selection: the paid revolution cannot be
    // carried out with it, and nothing else is consumed.
    ASSERT_TRUE(relics->SellItem(a));
    EXPECT_FALSE(relics->IsRevolutionValid(TARGET));
    Reply(Ok(TARGET));
    EXPECT_NE(relics->GetData(target), nullptr);
    EXPECT_NE(relics->GetData(b), nullptr);
    EXPECT_TRUE(OfIndex(rev->RevIndex()).empty());

    // A new selection made after the sale holds only what is owned.
    relics->ClearMaterial();
    relics->ResetRevolution(target);
    // Id 0 means no material is chosen. The selection still counts as valid, so IsRevolutionValid
    // does not tell whether every material is present.
    EXPECT_EQ(relics->GetRevMaterialIdFromIndex(m1), 0u);
    EXPECT_TRUE(relics->IsRevolutionValid(TARGET));
}

TEST_F(RelicRevolution, TheRequestCarriesThePriceOfTheTargetsRank)
{
    const uint32_t target = Own(TARGET);
    InitRelics();
    relics->ResetRevolution(target);
    EXPECT_EQ(relics->GetRevolutionPrice(), Defs::COST_REVOLUTION_RELIC[static_cast<size_t>(Row(TARGET).Rank())]);
    // Only the outgoing request is examined here, so a reply without success is enough and no
    // materials are needed.
    transport->QueueReply(R"({"method":"rev_relic","result":0,"server_dia":0})");
    ASSERT_TRUE(Api().CallRevRelic(relics->GetRevolutionPrice(), TARGET));
    Settle();
    const auto sent = nlohmann::json::parse(transport->Requests().back().json);
    EXPECT_EQ(sent["method"], "rev_relic");
    EXPECT_EQ(sent["rev_index"], TARGET);
    EXPECT_EQ(sent["use_dia"], relics->GetRevolutionPrice());
}

} // namespace
} // namespace collection_testing

// The minion shop and revolution in the whole game with its in-process
// backend: a player buys a minion for medals and one for diamonds, evolves
// one, and everything is there again at the next start, the server's dia
// count included.
#include "tests/scenarios/StartupFixture.h"

#include <algorithm>
#include <set>

#include "backend/Database.h"
#include "battle/ZUGameController.h"
#include "collection/ZUDeckController.h"
#include "data/ZUDataManager.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommonDia.h"

namespace scenarios {
namespace {

// Checks minion purchases and an evolution by comparing the set of owned ids before and after each
// action, and the client's diamonds with the account row in the backend's database. Play brings
// the game to a settled main scene, and the other helpers need that state because they look up the
// live deck and user. The database is edited directly between two runs, so a new start is what
// shows the client its new balance. Each run looks its deck up again instead of keeping the
// previous run's pointer.
class MinionShopScenario : public StartupFixture {
protected:
    void Play(bool firstRun)
    {
        Launch();
        if (firstRun)
            WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        Idle();
        ASSERT_TRUE(ZULocalUser::Instance().GetIsSynchServer());
        ASSERT_NE(Deck(), nullptr);
    }
    // Returns void because gtest's ASSERT macros only compile in functions that do.
    void Idle() { ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); })); }
    ZUDeckController* Deck() { return engine::find_first<ZUDeckController>(); }
    ZULocalUser& User() { return ZULocalUser::Instance(); }
    int64_t Dia() { return User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(); }

    backend::Database Db() { return backend::Database((data.path() / ZUBackendConnection::DATABASE_FILE).string()); }
    int64_t ServerDia()
    {
        // A named local, so that the connection outlives the statement prepared on it.
        backend::Database db = Db();
        auto st = db.Prepare("SELECT server_dia FROM accounts WHERE uid = ?1");
        st.Bind(1, User().GetUserId());
        // -1 marks a missing account row, which would otherwise look like an empty balance.
        return st.Step() ? st.Int(0) : -1;
    }
    // Diamonds the player bought between two runs, as the store would credit them.
    void CreditServerDia(int64_t dia)
    {
        backend::Database db = Db();
        // Sets the balance outright instead of adding to it, which is why the next run expects
        // exactly the credited figure.
        auto st = db.Prepare("UPDATE accounts SET server_dia = ?2 WHERE uid = ?1");
        // Parameters are bound by number: ?1 is the uid although ?2 comes first in the text.
        st.Bind(1, User().GetUserId()).Bind(2, dia);
        st.Run();
    }
    // Needs the diamond popup to be showing already; returns once the request behind the
    // confirmation has been answered.
    void ConfirmDiamondPopup()
    {
        engine::GameObject* popup = PopupManager::Instance()->FindShowedPopup(POPUP::COMMON_DIAMOND);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->get<PopupCommonDia>()->_btnConfirm->click());
        Idle();
    }
    int DiaRow()
    {
        const auto& list = Deck()->GetShopList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]._type == TYPE_SHOP_ITEM::SPEND_DIA)
                return static_cast<int>(i);
        return -1;
    }
    std::set<uint32_t> Ids()
    {
        std::set<uint32_t> ids;
        for (const ZUMinionData& m : Deck()->GetAllItemList())
            ids.insert(m.GetId());
        return ids;
    }
    // The one id that is in `after` and not in `before`.
    static uint32_t Added(const std::set<uint32_t>& before, const std::set<uint32_t>& after)
    {
        // set_difference needs sorted ranges, which std::set provides. Ids that vanished are
        // ignored: {3,4} to {7} gives 7, while {1,2} to {1,2,5,6} gives 0 because two were added.
        std::vector<uint32_t> added;
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
        return added.size() == 1 ? added[0] : 0;
    }
};

TEST_F(MinionShopScenario, PurchasesAndARevolutionSurviveARestart)
{
    Play(true);
    CreditServerDia(20000);

    Play(false);
    EXPECT_EQ(Dia(), 20000);
    ZUDeckController* deck = Deck();
    const ZUDataManager& data = ZUDataManager::Instance();

    // With medals.
    User().AssignToken(TOKEN::MEDAL, ZUDouble(100000), false);
    ASSERT_FALSE(deck->GetShopList().empty());
    const int32_t medalKind = deck->GetShopList()[0]._index;
    std::set<uint32_t> before = Ids();
    deck->BuyItem(0);
    const uint32_t medalMinion = Added(before, Ids());
    ASSERT_NE(medalMinion, 0u);
    EXPECT_EQ(deck->GetData(medalMinion)->_index, medalKind);
    const int medalPrice = Defs::COST_MINION[static_cast<size_t>(data.GetMinionInfo(medalKind).Rank())];
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetInt1000ForSecure(), 100000 - medalPrice);

    // Redrawn for diamonds until a diamond entry is offered.
    for (int i = 0; i < 40 && DiaRow() < 0; ++i) {
        const int64_t dia = Dia();
        deck->ClickRefreshToken();
        ConfirmDiamondPopup();
        // A redraw that cost nothing stops the test here; the cap of 40 keeps an unlucky draw from
        // looping forever.
        ASSERT_LT(Dia(), dia);
    }
    const int row = DiaRow();
    ASSERT_GE(row, 0);
    // Read before the purchase, since afterwards no row is offered for diamonds any more.
    const int32_t diaKind = deck->GetShopList()[static_cast<size_t>(row)]._index;
    const int64_t diaBefore = Dia();
    before = Ids();
    deck->ClickBuyDia(row);
    ConfirmDiamondPopup();
    const uint32_t diaMinion = Added(before, Ids());
    ASSERT_NE(diaMinion, 0u);
    EXPECT_EQ(deck->GetData(diaMinion)->_index, diaKind);
    EXPECT_EQ(Dia(), diaBefore - Defs::COST_MINION_DIA);
    EXPECT_EQ(DiaRow(), -1);

    // A revolution of a rank-0 kind with its materials.
    int32_t kind = -1;
    for (int32_t i = 0; i < data.GetTotalMinionCount() && kind < 0; ++i)
        if (data.GetRevolutionMinionInfo(i) && data.GetMinionInfo(i).Rank() == 0)
            kind = i;
    ASSERT_GE(kind, 0);
    const ZU_DB::RevParam* recipe = data.GetRevolutionMinionInfo(kind);
    before = Ids();
    deck->AddMinion_Forcely(kind);
    const uint32_t target = Added(before, Ids());
    // The target counts as consumed too: the evolved minion comes back under a new id.
    std::set<uint32_t> consumed = {target};
    for (int32_t m : {recipe->Material0(), recipe->Material1(), recipe->Material2(), recipe->Material3(),
                      recipe->Material4()}) {
        // -1 marks a material slot the recipe leaves empty.
        if (m == -1)
            continue;
        // Taken afresh for each material, so exactly one id is new even when a recipe names the
        // same kind twice.
        before = Ids();
        deck->AddMinion_Forcely(m);
        consumed.insert(Added(before, Ids()));
    }
    deck->ClearMaterial();
    // The request below carries only a price and a kind, so the deck is told here which minion is
    // to evolve.
    deck->ResetRevolution(target);
    const int64_t revBefore = Dia();
    // Now includes the target and its materials, leaving the evolved minion as the only addition.
    before = Ids();
    ASSERT_TRUE(ZULambdaAPI::Instance()->CallRevMinion(deck->GetRevolutionPrice(target), kind));
    Idle();
    // Index 0 matches the rank-0 kind picked above.
    EXPECT_EQ(Dia(), revBefore - Defs::COST_REVOLUTION[0]);
    for (uint32_t id : consumed)
        EXPECT_EQ(deck->GetData(id), nullptr);
    std::set<uint32_t> after = Ids();
    const uint32_t evolved = Added(before, after);
    ASSERT_NE(evolved, 0u);
    EXPECT_EQ(deck->GetData(evolved)->_index, recipe->RevIndex());
    EXPECT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::FX_REV_MINION), nullptr);
    ASSERT_TRUE(User().SaveMB());
    // A copy, so it can still be compared after the restart.
    const std::vector<ZUMinionData> owned = deck->GetAllItemList();
    const int64_t dia = Dia();
    EXPECT_EQ(ServerDia(), dia);

    // The next start.
    Play(false);
    EXPECT_EQ(Deck()->GetAllItemList(), owned);
    for (uint32_t id : {medalMinion, diaMinion, evolved})
        EXPECT_NE(Deck()->GetData(id), nullptr) << id;
    for (uint32_t id : consumed)
        EXPECT_EQ(Deck()->GetData(id), nullptr) << id;
    EXPECT_EQ(Dia(), dia);
    EXPECT_EQ(ServerDia(), dia);
}

} // namespace
} // namespace scenarios

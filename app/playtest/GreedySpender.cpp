/*
 * Spends a simulated player's currencies through the quest, deck, relic and shop controllers. A
 * round taps idle quests, buys with gold, reinforces with medals, handles relics, takes a shop
 * gold product, then taps quests again so that one opened in the round starts at once. Gold
 * purchases compete as offers holding a weight, a price and a callback: they are sorted by weight,
 * and the first one the purse cannot pay ends the gold buying. Controllers are looked up again in
 * each step, and a missing one skips its part.
 */
#include "app/playtest/GreedySpender.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "collection/ZUDeckController.h"
#include "collection/ZURelicController.h"
#include "data/ShopCatalogue.h"
#include "data/ZUDataManager.h"
#include "economy/ZUShopController.h"
#include "economy/ZUQuestController.h"
#include "engine/Objects.h"
#include "state/ZULocalUser.h"

namespace {

// Purchases in one round, so a full purse is spent without looping for ever
// on something that takes the gold but changes nothing.
constexpr int MAX_BUYS_PER_ROUND = 200;

// A quest purchase is an investment: one that pays back slowly counts as
// dearer than its price, so the player opens the next quest instead of
// piling levels on the first (price x payback / this, at least the price).
constexpr double PAYBACK_SECONDS = 120.0;

double Weighed(double price, double goldPerSecond)
{
    // Without income there is no payback time; the largest double sorts such an offer last and
    // avoids dividing by zero below.
    if (goldPerSecond <= 0.0)
        return std::numeric_limits<double>::max();
    // A price of 1200 at 5 gold/s pays back in 240 s, twice PAYBACK_SECONDS, so it weighs 2400; at
    // 20 gold/s it takes 60 s and the floor of 1.0 keeps the weight at 1200.
    return price * std::max(1.0, price / goldPerSecond / PAYBACK_SECONDS);
}

struct Offer {
    // What the player compares (the price, or a quest's weighed price) and
    // what it pays.
    double weight = 0.0;
    double price = 0.0;
    // Returns whether the purchase took effect, so that a refused one lets the next offer be
    // tried.
    std::function<bool()> buy;
};

bool Affords(TOKEN token, const ZUDouble& price) { return ZULocalUser::Instance().IsFullToken(token, price); }

} // namespace

bool GreedySpender::Spend()
{
    TapIdleQuests();
    bool any = false;
    for (int i = 0; i < MAX_BUYS_PER_ROUND && BuyCheapestWithGold(); ++i)
        any = true;
    // Each pass raises one minion by one step; the first pass that finds nothing to raise ends the
    // loop.
    for (int i = 0; i < MAX_BUYS_PER_ROUND && ReinforceWithMedals(); ++i)
        any = true;
    // The call stands left of the || so that it runs even when something was already bought.
    any = BuyAndWearRelics() || any;
    any = TakeShopGold() || any;
    TapIdleQuests();
    return any;
}

void GreedySpender::TapIdleQuests()
{
    ZUQuestController* quests = engine::find_first<ZUQuestController>();
    if (!quests || !quests->IsInited())
        return;
    for (int i = 0; i < quests->GetQuestNum(); ++i) {
        const QuestData* q = quests->GetQuestData(i);
        bool doing = false;
        double end = 0.0;
        quests->GetDoingInfo(i, doing, end);
        if (q && q->isOpened && !q->isAuto && !doing)
            quests->ClickStartQuest(i);
    }
}

bool GreedySpender::BuyCheapestWithGold()
{
    std::vector<Offer> offers;
    const ZUDataManager& db = ZUDataManager::Instance();
    if (ZUQuestController* quests = engine::find_first<ZUQuestController>(); quests && quests->IsInited()) {
        for (int i = 0; i < quests->GetQuestNum(); ++i) {
            const QuestData* q = quests->GetQuestData(i);
            if (!q)
                continue;
            const ZU_DB::QuestParam& prm = db.GetQuestInfo(i);
            if (!q->isOpened) {
                const double price = quests->GetCurrOpenCost(prm).GetDouble();
                const double gain = quests->GetCurrReward(prm, 0).GetDouble() / quests->GetCurrTimeQuest(prm);
                // The click itself tells nothing here, so success is read back from the quest's
                // state.
                offers.push_back({Weighed(price, gain), price, [quests, i] {
                                      quests->ClickOpenQuest(i);
                                      return quests->GetQuestData(i)->isOpened;
                                  }});
                // Only the first unopened quest is offered; those after it must wait for it.
                break; // quests open in order
            }
            if (quests->IsPossibleUpgrade(i, 1)) {
                const double price = quests->GetCurrUpgradeCost(prm, q->level, 1).GetDouble();
                // An upgrade is rated by GetCurrRewardPlus per second, not by the quest's whole
                // reward.
                const double gain = quests->GetCurrRewardPlus(prm).GetDouble() / quests->GetCurrTimeQuest(prm);
                offers.push_back({Weighed(price, gain), price, [quests, i] { return quests->UpgradeQuest(i, 1); }});
            }
        }
        const int next = quests->GetAutoQuestNextIndex();
        if (const QuestData* q = quests->GetQuestData(next); q && q->isOpened && !q->isAuto) {
            const ZU_DB::QuestParam& prm = db.GetQuestInfo(next);
            // Automation goes in at its plain price, with no payback weighing, and so do the
            // minion levels below.
            const double price = ZUDouble(prm.AutoCostF(), prm.AutoCostJ()).GetDouble();
            offers.push_back({price, price, [quests, next] {
                                  quests->ClickAutoStartQuest();
                                  // A changed next index is the sign that the automation was
                                  // bought.
                                  return quests->GetAutoQuestNextIndex() != next;
                              }});
        }
    }
    if (ZUDeckController* deck = engine::find_first<ZUDeckController>(); deck && deck->IsInited()) {
        for (uint32_t id : deck->GetMainList()) {
            const ZUMinionData* m = deck->GetData(id);
            if (!m)
                continue;
            const double price = deck->GetCostLevupMinion(m->_rank, m->_level, 1).GetDouble();
            offers.push_back({price, price, [deck, id] { return deck->UpgradeItem(id, 1); }});
        }
    }
    // The best offer is bought when affordable, else saved for: the player
    // does not fritter its gold on whatever it can pay now.
    std::sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.weight < b.weight; });
    // One reading is enough: at most one offer is bought per call, and Spend calls again for the
    // next.
    const double gold = ZULocalUser::Instance().GetToken(TOKEN::GOLD).GetDouble();
    for (Offer& o : offers) {
        // With 300 gold, a first offer priced 500 and weighing 500 stops the buying, even if a
        // 200-gold quest weighing 900 comes after it.
        if (o.price > gold)
            return false;
        if (o.buy())
            return true;
    }
    return false;
}

bool GreedySpender::ReinforceWithMedals()
{
    ZUDeckController* deck = engine::find_first<ZUDeckController>();
    if (!deck || !deck->IsInited())
        return false;
    uint32_t best = 0;
    double price = std::numeric_limits<double>::max();
    for (uint32_t id : deck->GetMainList()) {
        const ZUMinionData* m = deck->GetData(id);
        if (!m || m->_reinforce >= Defs::MAX_REINFORCE_MINION || m->_reinforce >= Defs::GetMaxReinforceRank(m->_rank))
            continue;
        const ZUDouble cost = ZUDataManager::Instance().GetCostReinforce_from_to(m->_reinforce, m->_reinforce + 1);
        // The strict comparison keeps the earlier minion of the main list when two cost the same.
        if (Affords(TOKEN::MEDAL, cost) && cost.GetDouble() < price) {
            price = cost.GetDouble();
            best = id;
        }
    }
    // An id of 0 means that no minion qualified, and then the deck is not called.
    return best != 0 && deck->InforceMinionDeck(best, 1);
}

bool GreedySpender::BuyAndWearRelics()
{
    ZURelicController* relics = engine::find_first<ZURelicController>();
    if (!relics)
        return false;
    bool any = false;
    // The shop list shrinks with each purchase: walk it from the end.
    const std::vector<ZUShopItem> shop = relics->GetShopList();
    // Going down keeps the rows still to visit valid: buying row 4 does not move rows 0 to 3, so
    // they still match the copied list.
    for (int row = static_cast<int>(shop.size()) - 1; row >= 0; --row) {
        const ZUShopItem& item = shop[static_cast<size_t>(row)];
        // The room left is asked again for each row, since purchases in this loop can fill the
        // inventory.
        if (item._type != TYPE_SHOP_ITEM::NORMAL || relics->GetCountOnInven() >= relics->GetInvenCapacity())
            continue;
        const TOKEN token = static_cast<TOKEN>(ZUDataManager::Instance().GetRelicInfo(item._index).Token());
        if (Affords(token, ZURelicController::GetShopPrice(item._index)))
            any = relics->BuyItem(row) || any;
    }
    // Wear what fits an empty slot; reinforce what is worn.
    for (const ZURelicData& r : relics->GetAllItemList()) {
        bool slotTaken = false;
        // The scan includes the relic itself, so one already worn finds its slot taken and is not
        // moved again.
        for (const ZURelicData& other : relics->GetAllItemList())
            slotTaken = slotTaken || (other._gearIndex == r._gearIndex && relics->IsOnDeck(other._id));
        if (!slotTaken && relics->MoveRelicToDeck(r._id))
            any = true;
    }
    for (const ZURelicData& r : relics->GetAllItemList())
        while (relics->IsOnDeck(r._id) && relics->UpgradeItem(r._id))
            any = true;
    return any;
}

bool GreedySpender::TakeShopGold()
{
    ZUShopController* shop = ZUShopController::Find();
    // While a request is pending nothing more is started, so rounds do not stack up purchases.
    if (!shop || !shop->IsInited() || shop->PendingRequests() > 0)
        return false;
    ZULocalUser& user = ZULocalUser::Instance();
    const int ads = static_cast<int>(SHOP_INDEX::GET_GOLD_FROM_ADS);
    // The ad product is tried first and returns at once, so a round starts at most one shop
    // product.
    if (const ZUShopData* d = shop->GetShopData(ads);
        d && d->MayBuy(user.GetNumBuyShopItem(ads)) && shop->GetUpgradeRemainTime(ZUShopController::UPGRADE_INDEX_GET_GOLD) <= 0) {
        shop->StartShop(ads);
        return true;
    }
    const int pack = static_cast<int>(SHOP_INDEX::GET_GOLD_FROM_DIA);
    if (const ZUShopData* d = shop->GetShopData(pack); d && d->MayBuy(user.GetNumBuyShopItem(pack))) {
        const int price = ZUShopController::GetDiaPrice(*d);
        if (price > 0 && user.IsFullToken(TOKEN::DIAMOND, price)) {
            shop->StartShop(pack); // opens the purchase popup; the player confirms it
            return true;
        }
    }
    return false;
}

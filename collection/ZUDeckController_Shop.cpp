// The minion shop: the fill, the medal purchase and the diamond purchase
// through the server.
#include "collection/ZUDeckController.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"
#include "engine/Random.h"
#include "server/KWAnalytics.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/ZULocalUser.h"

namespace {

// A draw below 20 offers the diamond entry. A second draw below 1, which only 0 satisfies, makes
// it rank 5 instead of rank 4.
constexpr int DIA_ENTRY_PERCENT = 20;
constexpr int TOP_RANK_PERCENT = 1;
constexpr int DIA_ENTRY_RANK = 4;
constexpr int DIA_ENTRY_TOP_RANK = 5;
// A pick among these for the diamond entry is drawn once more.
constexpr int32_t RARE_FIRST = 111;
constexpr int32_t RARE_LAST = 118;
// With the first draw this makes three at most; the third is kept even if it repeats an entry, so
// the loop ends when a rank has few minions.
constexpr int REDRAWS_FOR_A_REPEAT = 2;

// A minion of the rank, or of the nearest lower rank that has any; -1 when
// none has.
int32_t DrawIndexAtOrBelow(int32_t rank)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    // A negative index means the rank has no minion. If ranks 3 and 2 are empty, a call for rank 3
    // ends with a minion of rank 1.
    for (int32_t r = rank; r >= 0; --r) {
        const int32_t index = data.GetRandomMinionIndex_fromRank(r);
        if (index >= 0)
            return index;
    }
    return -1;
}

int32_t RankOf(int32_t index)
{
    return std::clamp(ZUDataManager::Instance().GetMinionInfo(index).Rank(), 0, Defs::MAX_RANK_MINION - 1);
}

void RecordBuy(int32_t index, bool isDia)
{
    if (KWAnalytics* analytics = KWAnalytics::Instance())
        analytics->EventMinionBuy(index, isDia);
}

} // namespace

// Tops the list up and keeps the entries already there. The diamond entry is appended after the
// fill, so starting from an empty list the result can be one longer than MAX_NUM_MINION_SHOP.
void ZUDeckController::ShuffleRandomItems()
{
    const auto has = [this](int32_t index) {
        return std::any_of(_shopItemIndexList.begin(), _shopItemIndexList.end(),
                           [index](const ZUShopItem& s) { return s._index == index; });
    };
    // Compares before subtracting: the sizes are unsigned, and a list already longer than the
    // limit would otherwise give a huge count instead of 0.
    const size_t missing = _shopItemIndexList.size() < static_cast<size_t>(Defs::MAX_NUM_MINION_SHOP)
                               ? Defs::MAX_NUM_MINION_SHOP - _shopItemIndexList.size()
                               : 0;
    for (size_t n = 0; n < missing; ++n) {
        const int32_t rank = _relicSystem.GetRankRandom();
        int32_t index = DrawIndexAtOrBelow(rank);
        for (int again = 0; again < REDRAWS_FOR_A_REPEAT && index >= 0 && has(index); ++again)
            index = DrawIndexAtOrBelow(rank);
        // A failed draw leaves the shop one entry short for this fill; -1 must not enter the list,
        // since its index is later used to look up the price.
        if (index < 0) {
            spdlog::warn("Minion shop: no minion of rank {} or below, entry left out", rank);
            continue;
        }
        _shopItemIndexList.emplace_back(index, TYPE_SHOP_ITEM::NORMAL);
    }

    engine::Random& rng = engine::rng();
    if (rng.range_int(0, 100) >= DIA_ENTRY_PERCENT)
        return;
    const int32_t rank = rng.range_int(0, 100) < TOP_RANK_PERCENT ? DIA_ENTRY_TOP_RANK : DIA_ENTRY_RANK;
    const ZUDataManager& data = ZUDataManager::Instance();
    // Unlike the medal entries, this draw does not fall back to a lower rank.
    int32_t index = data.GetRandomMinionIndex_fromRank(rank);
    // The second pick is accepted whatever it is, so these minions become less likely but can
    // still appear.
    if (index >= RARE_FIRST && index <= RARE_LAST)
        index = data.GetRandomMinionIndex_fromRank(rank);
    // The diamond entry is of its own ranks or not offered.
    if (index < 0) {
        spdlog::warn("Minion shop: no minion of rank {} for the diamond entry", rank);
        return;
    }
    _shopItemIndexList.emplace_back(index, TYPE_SHOP_ITEM::SPEND_DIA);
}

bool ZUDeckController::HasFreePlace() const
{
    return GetCountOnDeck() < GetDeckCapacity() || GetCountOnInven() < GetInvenCapacity();
}

// Range, type, medals and space are all checked before the first change, so a refused purchase
// leaves shop, roster and balance as they were.
void ZUDeckController::BuyItem(int row)
{
    // The type check keeps a diamond entry from being bought at the medal price when the captured
    // row no longer points to the entry it was bound to.
    if (row < 0 || static_cast<size_t>(row) >= _shopItemIndexList.size() ||
        _shopItemIndexList[static_cast<size_t>(row)]._type != TYPE_SHOP_ITEM::NORMAL) {
        spdlog::warn("BuyItem: row {} is not a medal entry of the shop", row);
        return;
    }
    // Copied before the erase below, after which this row holds the next entry or none.
    const int32_t index = _shopItemIndexList[static_cast<size_t>(row)]._index;
    const int32_t price = Defs::COST_MINION[static_cast<size_t>(RankOf(index))];
    ZULocalUser& user = ZULocalUser::Instance();
    if (!user.IsFullToken(TOKEN::MEDAL, price)) {
        ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_MEDAL);
        return;
    }
    if (!HasFreePlace()) {
        ZULambdaNotice::Show(PopupCommon::DESC::NO_EMPTY_MINION_SLOT);
        return;
    }
    AddNewItem(index);
    // Later entries move up by one: buying row 1 of four turns rows 2 and 3 into 1 and 2. The
    // table reload that follows lets the cells be bound to their new rows.
    _shopItemIndexList.erase(_shopItemIndexList.begin() + row);
    ReloadShopTableV();
    // The deck table reads _mainItemList when it fills its rows, so the list is rebuilt before the
    // table reloads.
    ReloadMainList();
    ReloadMainTableV();
    user.SpendToken(TOKEN::MEDAL, ZUDouble(price));
    NotifyCapacities();
    // Saved after both the new minion and the spent medals are in place, so the save holds the two
    // together.
    user.SaveMB();
    RecordBuy(index, false);
}

// Only asks for confirmation; the row is captured now and checked again in BuyItemDia, as the shop
// may change while the popup is open.
void ZUDeckController::ClickBuyDia(int row)
{
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    const engine::Ref<ZUDeckController> self(this);
    pm->Show(POPUP::COMMON_DIAMOND, static_cast<uint32_t>(Defs::COST_MINION_DIA),
             engine::Value(static_cast<int32_t>(PopupCommonDia::DESC::BUY_MINION_BY_DIA)), [self, row] {
                 // Checked before the popup closes, so a player short of diamonds sees the notice
                 // and keeps the confirmation open.
                 if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, Defs::COST_MINION_DIA)) {
                     ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
                     return;
                 }
                 if (PopupManager* m = PopupManager::Instance())
                     m->CloseLastPopup();
                 if (ZUDeckController* deck = self.get())
                     deck->BuyItemDia(row);
             });
}

// Sends the request and changes nothing in the shop or roster; ResponseBuyMinionDia removes the
// entry and gives the minion when the reply arrives.
void ZUDeckController::BuyItemDia(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= _shopItemIndexList.size() ||
        _shopItemIndexList[static_cast<size_t>(row)]._type != TYPE_SHOP_ITEM::SPEND_DIA) {
        spdlog::warn("BuyItemDia: row {} is not a diamond entry of the shop", row);
        return;
    }
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, Defs::COST_MINION_DIA)) {
        ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
        return;
    }
    if (!HasFreePlace()) {
        ZULambdaNotice::Show(PopupCommon::DESC::NO_EMPTY_MINION_SLOT);
        return;
    }
    const int32_t index = _shopItemIndexList[static_cast<size_t>(row)]._index;
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    // The purchase is recorded when the call reports that it was made, not when the reply comes; a
    // missing api or a refused call records nothing.
    if (api && api->CallBuyMinionDia(Defs::COST_MINION_DIA, row, index))
        RecordBuy(index, true);
}

void ZUDeckController::ResponseBuyMinionDia(int row, int32_t itemShopIndex)
{
    // The rows may have moved with a medal purchase made meanwhile.
    const auto isPaidEntry = [itemShopIndex](const ZUShopItem& s) {
        return s._type == TYPE_SHOP_ITEM::SPEND_DIA && s._index == itemShopIndex;
    };
    // The requested row is tried first, then the whole list. If the entry was at row 4 and a medal
    // purchase removed row 1, it is now at row 3 and the search finds it there.
    auto entry = _shopItemIndexList.end();
    if (row >= 0 && static_cast<size_t>(row) < _shopItemIndexList.size() &&
        isPaidEntry(_shopItemIndexList[static_cast<size_t>(row)]))
        entry = _shopItemIndexList.begin() + row;
    else
        entry = std::find_if(_shopItemIndexList.begin(), _shopItemIndexList.end(), isPaidEntry);
    if (entry != _shopItemIndexList.end())
        _shopItemIndexList.erase(entry);
    ReloadShopTableV();
    // The server was paid: the minion is given even with no entry left.
    AddNewItem(itemShopIndex);
    // Comes after the new minion is added, so the counters and the save below include it.
    NotifyCapacities();
    ZULocalUser::Instance().SaveMB();
}

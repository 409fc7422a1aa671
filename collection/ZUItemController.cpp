/*
 * Keeps the owned items and the ordered id lists that the tab's tables show. The map _items holds
 * the records; the deck and inventory lists are picked from it by _isOnDeck and ordered by
 * SortIds. Changing the map does not update the lists, so a list is rebuilt first and its table
 * reloaded after it, as the tab buttons do. Table reloads are virtual and left to the derived
 * collection.
 */
#include "collection/ZUItemController.h"

#include <algorithm>
#include <functional>

#include <spdlog/spdlog.h>

#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "state/ZULocalUser.h"

namespace {

// Keys compared in turn; the first that differs decides.
struct SortKeys {
    // Slots a sort mode does not need stay 0 in every item, so they never decide.
    int32_t k[3] = {0, 0, 0};
};

} // namespace

void ZUItemController::Init()
{
    _items.clear();
    _mainItemList.clear();
    _invenItemList.clear();
    _shopItemIndexList.clear();
    _typeSort = TYPE_SORT::RANK;
    _revolutionData.Clear();
    _relicSystem.Init();
    InitTicketTimer();
}

void ZUItemController::SellItem(uint32_t itemId) { spdlog::debug("SellItem id:{}", itemId); }

uint32_t ZUItemController::NewLocalID() const
{
    uint32_t id = Formula::GetLocalID();
    while (!CheckNewID(id))
        id = Formula::GetLocalID();
    return id;
}

// Uses find because operator[] would insert an empty record for an unknown id. Map nodes do not
// move, so the pointer stays valid until this very item is erased or the map is cleared.
ZUMinionData* ZUItemController::GetData(uint32_t itemId)
{
    auto it = _items.find(itemId);
    return it == _items.end() ? nullptr : &it->second;
}

const ZUMinionData* ZUItemController::GetData(uint32_t itemId) const
{
    auto it = _items.find(itemId);
    return it == _items.end() ? nullptr : &it->second;
}

void ZUItemController::RemoveItem(uint32_t itemId)
{
    _items.erase(itemId);
    // Sent after the erase, so listeners that recount see the smaller collection.
    if (_ticketToken == TOKEN::MINION_TICKET) {
        ZULocalUser& user = ZULocalUser::Instance();
        user.NotifySubTokenChanged(SUB_TOKEN::DECK_MINION);
        user.NotifySubTokenChanged(SUB_TOKEN::INVEN_MINION);
    }
}

std::vector<ZUMinionData> ZUItemController::GetAllItemList() const
{
    std::vector<ZUMinionData> out;
    out.reserve(_items.size());
    for (const auto& [id, item] : _items)
        out.push_back(item);
    return out;
}

bool ZUItemController::HasMinionIndex(int32_t minionIndex) const
{
    return std::any_of(_items.begin(), _items.end(), [&](const auto& e) { return e.second._index == minionIndex; });
}

std::vector<uint32_t> ZUItemController::GetIdsFromIndex(int32_t index) const
{
    std::vector<uint32_t> ids;
    for (const auto& [id, item] : _items)
        if (item._index == index)
            ids.push_back(id);
    // The ids arrive in ascending order from the map and the sort is stable, so among equal
    // reinforcements the lower id comes first.
    std::stable_sort(ids.begin(), ids.end(),
                     [&](uint32_t a, uint32_t b) { return _items.at(a)._reinforce < _items.at(b)._reinforce; });
    return ids;
}

void ZUItemController::ReloadItems()
{
    ReloadMainList();
    ReloadInvenList();
}

void ZUItemController::ReloadMainList()
{
    _mainItemList.clear();
    for (const auto& [id, item] : _items)
        if (item._isOnDeck)
            _mainItemList.push_back(id);
    SortIds(_mainItemList, TYPE_SORT::RANK);
}

void ZUItemController::ReloadInvenList()
{
    _invenItemList.clear();
    for (const auto& [id, item] : _items)
        if (!item._isOnDeck)
            _invenItemList.push_back(id);
    SortIds(_invenItemList, _typeSort);
}

// Each id must be in _items: at() throws for one that is not. The reload methods meet this by
// building the list from the map just before the call.
void ZUItemController::SortIds(std::vector<uint32_t>& ids, TYPE_SORT mode) const
{
    const ZUDataManager& data = ZUDataManager::Instance();
    // Every key ascending: "highest first" keys are negated.
    std::function<SortKeys(const ZUMinionData&)> keys;
    switch (mode) {
    case TYPE_SORT::RANK:
        // Rank 5 at +2 gives {-5, -2, 0}, rank 5 at +1 gives {-5, -1, 0} and rank 4 at +9 gives
        // {-4, -9, 0}, so they are listed in that order.
        keys = [](const ZUMinionData& m) { return SortKeys{{-m._rank, -m._reinforce, 0}}; };
        break;
    case TYPE_SORT::REINFORCE:
        keys = [](const ZUMinionData& m) { return SortKeys{{-m._reinforce, -m._rank, 0}}; };
        break;
    case TYPE_SORT::SPECIES:
        keys = [&data](const ZUMinionData& m) {
            return SortKeys{{data.GetMinionInfo(m._index).Species(), -m._reinforce, 0}};
        };
        break;
    case TYPE_SORT::IS_MAGIC:
        // The lower IsMagicAtk value forms the first group; inside a group the higher rank, then
        // the higher reinforcement, leads.
        keys = [&data](const ZUMinionData& m) {
            return SortKeys{{data.GetMinionInfo(m._index).IsMagicAtk(), -m._rank, -m._reinforce}};
        };
        break;
    default:
        return; // an unknown mode leaves the map's order
    }
    // Keys are worked out once per id, so the sort does not repeat the map and data lookups in
    // each comparison.
    std::vector<std::pair<SortKeys, uint32_t>> keyed;
    keyed.reserve(ids.size());
    for (uint32_t id : ids)
        keyed.emplace_back(keys(_items.at(id)), id);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(std::begin(a.first.k), std::end(a.first.k), std::begin(b.first.k),
                                            std::end(b.first.k));
    });
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = keyed[i].second;
}

void ZUItemController::ClickGotoMain()
{
    ReloadMainList();
    ReloadMainTableV();
}

void ZUItemController::ClickGotoInven()
{
    ReloadInvenList();
    ReloadInvenTableV();
}

// The shop list is not derived from _items, so there is no list to rebuild before the table
// reloads.
void ZUItemController::ClickGotoSub() { ReloadShopTableV(); }

std::string_view ZUItemController::SortCaption(TYPE_SORT mode)
{
    switch (mode) {
    case TYPE_SORT::RANK: return "랭크순";
    case TYPE_SORT::REINFORCE: return "강화순";
    case TYPE_SORT::SPECIES: return "종족순";
    case TYPE_SORT::IS_MAGIC: return "물리/마법";
    default: return {};
    }
}

void ZUItemController::ClickChangeSort()
{
    const auto mode = static_cast<int32_t>(_typeSort);
    if (mode >= 0 && mode < static_cast<int32_t>(TYPE_SORT::MAX)) {
        // The remainder wraps the last mode before MAX back to the first.
        _typeSort = static_cast<TYPE_SORT>((mode + 1) % static_cast<int32_t>(TYPE_SORT::MAX));
        engine::send(_topMenu, "SortChangeString", engine::Value(std::string(SortCaption(_typeSort))));
    }
    // Only the inventory follows the chosen mode; ReloadMainList sorts the deck by RANK
    // regardless.
    ReloadInvenList();
    ReloadInvenTableV();
}

// The shop's catalogue lists, the start of a purchase and product delivery.
#include "economy/ZUShopController.h"

#include <spdlog/spdlog.h>

#include "economy/ZUShopRandomBox.h"
#include "engine/App.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "server/KWAnalytics.h"
#include "server/ZULambdaAPI.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/main/IDeckLink.h"
#include "shell/main/IDungeonLink.h"
#include "shell/main/IQuestLink.h"
#include "shell/main/IRelicLink.h"
#include "shell/screens/PopupCommon.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"

namespace {

using DESC = PopupCommon::DESC;

void ShowCommon(DESC desc)
{
    // Without a popup manager the notice is dropped, so callers need no check of their own.
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                 engine::Value(static_cast<int32_t>(desc)));
}

int Index(SHOP_INDEX index) { return static_cast<int>(index); }

// The minion each package minion product gives.
int MinionOf(SHOP_PRODUCT_TYPE type)
{
    switch (type) {
    case SHOP_PRODUCT_TYPE::HUMAN_PRIEST:
        return 112;
    case SHOP_PRODUCT_TYPE::PUMPKIN_GHOST:
        return 114;
    case SHOP_PRODUCT_TYPE::DARK_ELF_ARCHER:
        return 116;
    case SHOP_PRODUCT_TYPE::ORC_BLACK_WIZARD:
        return 118;
    // ProvideProduct asks for the four minion types above and no others, so -1 marks a type that
    // has no minion.
    default:
        return -1;
    }
}

} // namespace

ZUShopController* ZUShopController::Find() { return engine::find_first<ZUShopController>(); }

// ---- Init ---------------------------------------------------------------------------

void ZUShopController::Init()
{
    // A second run would add the timer handlers again, and each timer event would then be handled
    // twice.
    if (_isInited)
        return;
    _upgradeC = game_object().get<ZUUpgradeController>();
    if (!_upgradeC) {
        spdlog::warn("ZUShopController: no timer table on its object; one is added");
        _upgradeC = &game_object().add_component<ZUUpgradeController>();
    }
    ZUUpgradeController& timers = *_upgradeC.get();
    timers.Init(POLL_INTERVAL);
    const engine::Ref<ZUShopController> self(this);
    // The handlers are connected before RestoreBuffs starts timers, so events of restored buffs
    // reach the shop too. Each handler checks its reference because an event may come after the
    // shop is gone.
    timers.OnStartedUpgrade().add([self](int32_t id) {
        if (ZUShopController* shop = self.get())
            shop->StartUpgrade(id);
    });
    timers.OnRefreshedUpgrade().add([self](int32_t id) {
        if (ZUShopController* shop = self.get())
            shop->UpdateUpgrade(id);
    });
    timers.OnCompletedUpgrade().add([self](int32_t id) {
        if (ZUShopController* shop = self.get())
            shop->CompleteUpgrade(id);
    });
    for (int c = 0; c < static_cast<int>(SHOP_CATEGORY::MAX); ++c)
        ReloadList(static_cast<SHOP_CATEGORY>(c));
    _category = SHOP_CATEGORY::ITEM;
    RestoreBuffs();
    _isInited = true;
    // Registered after RestoreBuffs on purpose: a save taken earlier would find no timers, and
    // FillSave would write 0 for buffs that are still to be restored.
    SAVELOAD_100::AddSaveProvider(engine::Ref<ZUSaveProvider>(this));
}

// ---- The catalogue --------------------------------------------------------------------

std::vector<ZUShopData>& ZUShopController::ListOf(SHOP_CATEGORY category)
{
    switch (category) {
    case SHOP_CATEGORY::BUFF:
        return _buffShopList;
    case SHOP_CATEGORY::RESOURCE:
        return _resourceShopList;
    case SHOP_CATEGORY::PACKAGE:
        return _packageShopList;
    case SHOP_CATEGORY::RANDOM_BOX:
        return _randomBoxShopList;
    // ITEM and any value without a case land here. GetList turns away values outside the range
    // first, so a bad category does not show up as the item list.
    default:
        return _itemShopList;
    }
}

const std::vector<ZUShopData>& ZUShopController::GetList(SHOP_CATEGORY category) const
{
    // Static, so the returned reference stays valid after the call.
    static const std::vector<ZUShopData> none;
    if (category < SHOP_CATEGORY::ITEM || category >= SHOP_CATEGORY::MAX)
        return none;
    // The cast is there to share ListOf, which picks a member and changes nothing. The caller
    // still gets a const reference.
    return const_cast<ZUShopController*>(this)->ListOf(category);
}

void ZUShopController::ReloadList(SHOP_CATEGORY category)
{
    std::vector<ZUShopData>& list = ListOf(category);
    // Clearing ends the life of the old entries, so a pointer from GetShopData must not be kept
    // across a reload. Code that may span one copies the entry or looks it up again by index.
    list.clear();
    const ZULocalUser& user = ZULocalUser::Instance();
    for (const ShopCatalogueRow& row : ShopCatalogue::Rows()) {
        if (row.category != category)
            continue;
        // A one-time offer is listed only while never bought.
        if (row.isOneTime && user.GetNumBuyShopItem(row.index) != 0)
            continue;
        list.push_back(ZUShopData::FromRow(row));
    }
}

void ZUShopController::ReloadItemShop() { ReloadList(SHOP_CATEGORY::ITEM); }
void ZUShopController::ReloadBuffShop() { ReloadList(SHOP_CATEGORY::BUFF); }
void ZUShopController::ReloadResourceShop() { ReloadList(SHOP_CATEGORY::RESOURCE); }
void ZUShopController::ReloadPackageShop() { ReloadList(SHOP_CATEGORY::PACKAGE); }
void ZUShopController::ReloadRandomBoxShop() { ReloadList(SHOP_CATEGORY::RANDOM_BOX); }

void ZUShopController::Reset1TimeBuyProducts()
{
    ReloadBuffShop();
    ReloadResourceShop();
    ReloadPackageShop();
    ReloadTable();
}

const ZUShopData* ZUShopController::GetShopData(int shopIndex) const
{
    // The pointer returned points into one of these lists and lasts until that list is rebuilt.
    for (const auto* list : {&_itemShopList, &_buffShopList, &_resourceShopList, &_packageShopList,
                             &_randomBoxShopList})
        for (const ZUShopData& data : *list)
            if (data._index == shopIndex)
                return &data;
    return nullptr;
}

int ZUShopController::GetDiaPrice(const ZUShopData& data)
{
    const ShopCatalogueRow* row = ShopCatalogue::Find(data._index);
    // The price is worked out from the number already bought, so it has to be asked for again
    // after each purchase. An index without a catalogue row gives -1.
    return row ? ShopCatalogue::DiaPrice(*row, ZULocalUser::Instance().GetNumBuyShopItem(data._index)) : -1;
}

ZUDouble ZUShopController::GoldOfEntry(int shopIndex)
{
    IQuestLink* quests = IQuestLink::Find();
    // Without a quest controller a rate of 10 gold per second is assumed, so the ad entry gives 10
    // x 300 = 3000 and the others 10 x 6000 = 60000.
    ZUDouble gold = quests ? quests->GetLastRewardsPer1Sec() : ZUDouble(10);
    gold.Multiple(shopIndex == Index(SHOP_INDEX::GET_GOLD_FROM_ADS) ? GOLD_SECONDS_ADS : GOLD_SECONDS);
    return gold;
}

// ---- Purchases -------------------------------------------------------------------------

void ZUShopController::StartShop(int shopIndex)
{
    const ZUShopData* data = GetShopData(shopIndex);
    // A one-time offer already bought also ends here once its list has been reloaded, because
    // ReloadList leaves it out.
    if (!data) {
        spdlog::error("NOT EXIST SHOPITE:{}", shopIndex);
        return;
    }
    // The rows hide the buttons at the maximum; a stale button must not
    // sell past it either.
    if (!data->MayBuy(ZULocalUser::Instance().GetNumBuyShopItem(shopIndex))) {
        spdlog::warn("ZUShopController: shop entry {} is bought up to its maximum", shopIndex);
        return;
    }
    switch (data->_costType) {
    case SHOP_COST_TYPE::ADS:
        ShowRewardedAd(shopIndex);
        break;
    case SHOP_COST_TYPE::DIA:
        StartDiaPurchase(*data, false);
        break;
    case SHOP_COST_TYPE::DIA_DESC:
        StartDiaPurchase(*data, true);
        break;
    case SHOP_COST_TYPE::CASH:
        StartCashPurchase(*data);
        break;
    case SHOP_COST_TYPE::HONOR:
        StartHonorPurchase(*data);
        break;
    default:
        spdlog::error("NOT Allowed!!!");
        break;
    }
}

void ZUShopController::StartDiaPurchase(const ZUShopData& data, bool isRising)
{
    const int price = GetDiaPrice(data);
    // A price of -1 is caught here as well and shows the same notice. Past this check the price is
    // zero or more, so its cast to unsigned for the popup keeps the value.
    if (price < 0 || !ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, price)) {
        ShowCommon(DESC::NOT_ENOUGH_DIA);
        return;
    }
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    // The index is copied out because data refers to a list entry, and the list may be rebuilt
    // before the player confirms.
    const int shopIndex = data._index;
    pm->Show(POPUP::ITEM_PURCHASE, static_cast<uint32_t>(price), engine::Value(int32_t{shopIndex}),
             [price, shopIndex, isRising] {
                 // Confirming just sends the request; nothing is granted or taken from the player
                 // here. ResponsePurchaseByDia delivers and closes the popup once the server has
                 // answered.
                 ZULambdaAPI* api = ZULambdaAPI::Instance();
                 if (!api)
                     return;
                 // A purchase dropped while another request is awaited is
                 // simply pressed again; the popup stays open.
                 if (isRising)
                     api->CallPurchaseByDiaDesc(price, shopIndex);
                 else
                     api->CallPurchaseByDia(price, shopIndex);
             });
}

void ZUShopController::StartCashPurchase(const ZUShopData& data)
{
    const int shopIndex = data._index;
    const engine::Ref<ZUShopController> self(this);
    // The store product name is built from the index, so entry 7 is asked for as "shop_7". The
    // callback captures the index and not the entry, since the lists may change while the store is
    // working.
    engine::app().service<platform::AppStore>().Purchase(
        "shop_" + std::to_string(shopIndex), [self, shopIndex](const platform::StoreReceipt& receipt) {
            ZUShopController* shop = self.get();
            // Checked before the shop reference, so a refused order shows its notice even when the
            // shop is gone.
            if (!receipt.approved) {
                ShowCommon(DESC::NOT_ALLOW_SHOP_DURING_BETA);
                return;
            }
            if (!shop) {
                spdlog::error("ZUShopController: store order {} for entry {} approved with no shop",
                              receipt.orderId, shopIndex);
                return;
            }
            // Approval alone delivers nothing. The order goes to the server first, and it waits in
            // the pending list if it cannot be sent.
            shop->SendStoreOrder(shopIndex, receipt.orderId);
        });
}

void ZUShopController::StartHonorPurchase(const ZUShopData& data)
{
    if (!MaySellBox(data._cost))
        return;
    // Checked before the popup opens, so the player is not asked to confirm a box that has nothing
    // to draw from.
    if (!ZUShopRandomBox::HasAnyRelic()) {
        spdlog::error("ZUShopController: no relic to put in box {}; not sold", data._index);
        return;
    }
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    const engine::Ref<ZUShopController> self(this);
    const int shopIndex = data._index;
    pm->Show(POPUP::RANDOM_BOX_PURCHASE, static_cast<uint32_t>(data._cost), engine::Value(int32_t{shopIndex}),
             [self, shopIndex] {
                 // The popup passes back just the index; BuyByHonor looks the entry up again and
                 // repeats the checks of MaySellBox.
                 if (ZUShopController* shop = self.get())
                     shop->BuyByHonor(shopIndex);
             });
}

bool ZUShopController::MaySellBox(int honorCost)
{
    // Honor is checked first, so a player who lacks both honor and a free slot sees just the honor
    // notice.
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::HONOR, honorCost)) {
        ShowCommon(DESC::NOT_ENOUGH_HONOR);
        return false;
    }
    IRelicLink* relics = IRelicLink::Find();
    // With no relic controller there is nowhere to put a relic, so that counts as a full
    // inventory.
    if (!relics || relics->IsFullInven()) {
        ShowCommon(DESC::NO_EMPTY_RELIC_SLOT);
        return false;
    }
    return true;
}

void ZUShopController::BuyByHonor(int shopIndex)
{
    // The confirmation has to be closed before delivery. ProvideRandomBox opens the box effect as
    // a new popup, and closing the last popup after that would close the effect instead.
    if (PopupManager* pm = PopupManager::Instance())
        pm->CloseLastPopup();
    const ZUShopData* data = GetShopData(shopIndex);
    // The entry is looked up anew because the lists may have been rebuilt while the popup was
    // open. The cost type is checked too, since this method is public and must not charge honor
    // for an entry sold another way.
    if (!data || data->_costType != SHOP_COST_TYPE::HONOR)
        return;
    // Copied out because data points into a list that may be rebuilt during ProvideProducts, while
    // the cost is still needed afterwards.
    const int cost = data->_cost;
    ZULocalUser& user = ZULocalUser::Instance();
    // The honor may have gone, or the inventory filled, while the popup was up.
    if (!MaySellBox(cost))
        return;
    if (!ProvideProducts(shopIndex))
        return; // nothing given, nothing spent
    user.SpendToken(TOKEN::HONOR, ZUDouble(cost));
    // ProvideProducts saved before the honor was taken, so a second save is needed to record the
    // spending.
    user.SaveMB();
    if (KWAnalytics* analytics = KWAnalytics::Instance())
        analytics->CustomEvent("UseHonor",
                               {{"num_honor", cost}, {"timing", "shop_random_box_" + std::to_string(shopIndex)}});
}

void ZUShopController::ResponsePurchaseByDia(int shopIndex)
{
    // The server has already taken the dia by now, so no balance is checked or reduced here.
    ProvideProducts(shopIndex);
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::ITEM_PURCHASE);
}

void ZUShopController::ResponsePurchaseByDiaDesc(int shopIndex) { ResponsePurchaseByDia(shopIndex); }

void ZUShopController::ResponsePurchaseByCash(int shopIndex) { ProvideProducts(shopIndex); }

// ---- Delivery ----------------------------------------------------------------------------

bool ZUShopController::ProvideProducts(int shopIndex)
{
    const ZUShopData* found = GetShopData(shopIndex);
    if (!found) {
        spdlog::error("NOT EXIST SHOPITE:{}", shopIndex);
        return false;
    }
    // The lists may be rebuilt while granting; work on a copy.
    const ZUShopData data = *found;
    // Becomes true as soon as one product is granted. An entry with several products is therefore
    // counted as bought even if some of them failed, while an entry that gave nothing leaves the
    // counter and the save untouched.
    bool granted = false;
    // The call must stand to the left of the "or". With granted first, the short circuit would
    // skip every product after the first success, and a package of two would deliver one.
    for (const ZUShopProduct& product : data._products)
        granted = ProvideProduct(data, product) || granted;
    if (!granted) {
        spdlog::warn("ZUShopController: shop entry {} gave nothing; not counted", shopIndex);
        return false;
    }
    ZULocalUser& user = ZULocalUser::Instance();
    // This counter does more than statistics: it sets the next dia price, the purchase limit in
    // StartShop and whether a one-time offer is still listed. For the permanent buffs it is the
    // product itself.
    user.SetNumBuyShopItem(shopIndex, user.GetNumBuyShopItem(shopIndex) + 1);
    // This entry also hands out one ticket at once, on top of the buff that the counter stands
    // for.
    if (shopIndex == Index(SHOP_INDEX::BUFF_DUNGEON_TICKET))
        user.AddToken(TOKEN::DUNGEON_TICKET, ZUDouble(1));
    user.SaveMB();
    engine::app().prefs().flush();
    // A second pass, made after the counter is raised and saved, so the dungeon controller is
    // called with the new purchase already counted.
    for (const ZUShopProduct& product : data._products)
        if (product._type == SHOP_PRODUCT_TYPE::BUFF_DUNGEON_TICKET) {
            if (IDungeonLink* dungeons = IDungeonLink::Find())
                dungeons->TouchTicket();
            else
                spdlog::warn("ZUShopController: no dungeon controller to refill the tickets");
        }
    ReloadTable();
    return true;
}

// The return value decides whether the purchase counts. False means that the product was not
// handed over, and if no other product of the entry succeeds, ProvideProducts reports failure to
// its caller.
bool ZUShopController::ProvideProduct(const ZUShopData& data, const ZUShopProduct& product)
{
    ZULocalUser& user = ZULocalUser::Instance();
    switch (product._type) {
    case SHOP_PRODUCT_TYPE::SPEED_UP_2:
        ProvideSpeed2(product._value);
        return true;
    case SHOP_PRODUCT_TYPE::POWER_UP_10:
        ProvidePowerup10(product._value);
        return true;
    case SHOP_PRODUCT_TYPE::GOLD:
        // The entry index is passed along because the amount depends on which entry was bought,
        // not on the product's value.
        ProvideGold(data._index, product._value);
        return true;
    case SHOP_PRODUCT_TYPE::DIA:
        // Counts as granted even if the request cannot be sent now, because GrantDia then keeps it
        // and sends it again.
        GrantDia(product._value);
        return true;
    case SHOP_PRODUCT_TYPE::MEDAL:
        user.AddToken(TOKEN::MEDAL, ZUDouble(product._value));
        return true;
    case SHOP_PRODUCT_TYPE::HONOR:
        user.AddToken(TOKEN::HONOR, ZUDouble(product._value));
        return true;
    case SHOP_PRODUCT_TYPE::BUFF_MEDAL:
    case SHOP_PRODUCT_TYPE::BUFF_DUNGEON_TICKET:
    case SHOP_PRODUCT_TYPE::BUFF_DUNGEON_MATERIAL:
    case SHOP_PRODUCT_TYPE::BUFF_JUMP:
        return true; // the purchase counter is the buff
    case SHOP_PRODUCT_TYPE::RANDOM_BOX_1:
    case SHOP_PRODUCT_TYPE::RANDOM_BOX_2:
    case SHOP_PRODUCT_TYPE::RANDOM_BOX_3:
    case SHOP_PRODUCT_TYPE::RANDOM_BOX_4:
    case SHOP_PRODUCT_TYPE::RANDOM_BOX_5:
        // Boxes can fail, and the result is passed up so that BuyByHonor keeps the honor unspent.
        return ProvideRandomBox(data._index, product._type);
    case SHOP_PRODUCT_TYPE::HUMAN_PRIEST:
    case SHOP_PRODUCT_TYPE::PUMPKIN_GHOST:
    case SHOP_PRODUCT_TYPE::DARK_ELF_ARCHER:
    case SHOP_PRODUCT_TYPE::ORC_BLACK_WIZARD:
        if (IDeckLink* deck = IDeckLink::Find()) {
            deck->AddMinion_Forcely(MinionOf(product._type));
            return true;
        }
        spdlog::error("ZUShopController: no deck controller for minion {}", MinionOf(product._type));
        return false;
    default:
        spdlog::error("ZUShopController: unknown product {} in entry {}", static_cast<int>(product._type),
                      data._index);
        return false;
    }
}

void ZUShopController::ProvideGold(int shopIndex, int value)
{
    // The ad entry starts its cool-down; the others do not read the value.
    if (shopIndex == Index(SHOP_INDEX::GET_GOLD_FROM_ADS))
        if (ZUUpgradeController* timers = _upgradeC.get())
            timers->StartUpgradeWithRemainTime(UPGRADE_INDEX_GET_GOLD, value, false);
    // The amount comes from GoldOfEntry. For the ad entry, value is the length of the cool-down in
    // seconds, and it is started afresh, without adding time that was left as ProvideBuff does.
    ZULocalUser::Instance().AddToken(TOKEN::GOLD, GoldOfEntry(shopIndex));
}

bool ZUShopController::ProvideRandomBox(int shopIndex, SHOP_PRODUCT_TYPE box)
{
    // The draw has two steps: the random number and the box type choose a rank, then a relic of
    // that rank is drawn. A negative relic means that none was found.
    const int r = engine::rng().range_int(0, 100);
    const int relic = ZUShopRandomBox::DrawRelic(ZUShopRandomBox::RankFor(box, r));
    IRelicLink* relics = IRelicLink::Find();
    if (relic < 0 || !relics) {
        spdlog::error("ZUShopController: box {} could give no relic", shopIndex);
        return false;
    }
    // A result of 0 means that the relic was not added. Returning false here keeps the purchase
    // from being counted or paid for.
    if (relics->AppendRelic(relic) == 0) {
        spdlog::error("ZUShopController: relic {} of box {} was not added", relic, shopIndex);
        return false;
    }
    // Shown after the relic is in the inventory, so a missing popup manager costs the player the
    // effect but not the relic.
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::FX_RANDOM_BOX, static_cast<uint32_t>(relic), engine::Value(int32_t{shopIndex}));
    return true;
}

// ---- Requests that must not be lost ------------------------------------------------------

void ZUShopController::GrantDia(int amount)
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    // A false result means that the request was not sent. It is then queued with an empty orderId,
    // by which RetryPending tells a dia grant from a store order.
    if (!api || !api->CallAddDia(amount)) {
        spdlog::warn("ZUShopController: the grant of {} dia waits to be sent again", amount);
        _pending.push_back({amount, -1, {}});
    }
}

void ZUShopController::SendStoreOrder(int shopIndex, const std::string& orderId)
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    if (!api || !api->CallPurchaseByCash(shopIndex, orderId)) {
        spdlog::warn("ZUShopController: store order {} waits to be sent again", orderId);
        _pending.push_back({0, shopIndex, orderId});
    }
}

void ZUShopController::RetryPending()
{
    std::vector<PendingRequest> waiting;
    // The queue is emptied into a local list first because GrantDia and SendStoreOrder append to
    // _pending when they fail again. Looping over _pending itself would break the iteration as it
    // grows. With three requests waiting and the last two failing, those two are back in _pending
    // in their old order.
    waiting.swap(_pending);
    for (const PendingRequest& request : waiting) {
        if (request.orderId.empty())
            GrantDia(request.addDia);
        else
            SendStoreOrder(request.shopIndex, request.orderId);
    }
}

void ZUShopController::update()
{
    // The countdown stands still while nothing waits. It starts at 0, so the very first failed
    // request is tried again on the next update; later ones wait out what is left of the 2
    // seconds.
    if (_pending.empty())
        return;
    // Real time is used because the game clock runs at up to 5 times speed under a buff and stands
    // still at a time scale of 0, which would shorten or stop the wait.
    _retryIn -= engine::unscaled_delta_time();
    if (_retryIn > 0.0)
        return;
    _retryIn = RETRY_SECONDS;
    RetryPending();
}

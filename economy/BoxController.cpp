/*
 * Runs the tappable boxes of the battle map and the timed attendance gift. ResetBoxPos draws a
 * box, CheckClickBox accepts its first tap, and coroutines pay the tokens after a delay that
 * leaves the icons time to fly; an ad box goes through a popup and the video's result first. The
 * timer table reports back through CompleteMethod, where the long attendance wait starts the short
 * one and the short one shows the button. Init creates the icon pool and that table, so the other
 * methods here test the table for null before using it.
 */
#include "economy/BoxController.h"

#include <algorithm>
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "battle/ZUGameController.h"
#include "data/Formula.h"
#include "battle/ZUZOrderController.h"
#include "data/ZUDouble.h"
#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/MethodTable.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "engine/Text.h"
#include "economy/OwnTimerTable.h"
#include "server/KWAnalytics.h"
#include "server/ZULambdaAPI.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/IQuestLink.h"
#include "shell/screens/PopupCommon.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"
#include "state/ZUSaveLiveState.h"

namespace {

// A half of "x,y" that is not a number counts as 0.
float ParseHalf(const std::string& text)
{
    // strtof leaves end at the start when it converts nothing. Text after a number is ignored, so
    // "12abc" counts as 12.
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    return end == text.c_str() ? 0.0f : v;
}

void Broadcast(int32_t key, int value)
{
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Detect_Value_Int(key, value);
}

// Box dia go in at once, unconfirmed, with their trace for the server.
void AddBoxDia(int n)
{
    // The balance and the trace must carry the same amount: n = 3 adds 3 dia and records ":box3".
    ZULocalUser& user = ZULocalUser::Instance();
    user.AddToken(TOKEN::DIAMOND, ZUDouble(n));
    user.AddDumDia(n, engine::text::format(":box{0}", n));
}

} // namespace

void BoxController::RegisterTemplates(engine::ResourceRegistry& registry)
{
    ZUBox::RegisterTemplate(registry);
    JumpAndGo::RegisterTemplate(registry);
}

// ---- The battle's link -----------------------------------------------------------

void BoxController::Init()
{
    // A second run would fill the pool again and register another save provider.
    if (_isInited)
        return;
    _tokenRewards.clear();
    for (int i = 0; i < POOL_SIZE; ++i) {
        engine::GameObject* obj = engine::app().resources().instantiate(JumpAndGo::PATH, &game_object());
        JumpAndGo* icon = obj ? obj->get<JumpAndGo>() : nullptr;
        if (!icon) {
            spdlog::error("BoxController: \"{}\" builds no token icon", JumpAndGo::PATH);
            // One failure ends the loop, so a missing resource logs one error instead of 100. The
            // icons built so far stay usable.
            break;
        }
        icon->Init(Vector2(10000.0f, 10000.0f), &_tokenRewards);
        _tokenRewards.emplace_back(icon);
        obj->set_active(false);
    }
    _upgradeC = &OwnTimerTable(*this, POLL_INTERVAL, &BoxController::CompleteMethod);
    // Needs the table from the line above; without it Reset returns at once and the saved wait is
    // not restored.
    Reset();
    _upgradeC->StartUpgradeWithRemainTime(INDEX_ADS, TIME_NOT_SHOW_ADS_FIRST_START, false);
    if (!game_object().get<engine::AudioSource>())
        game_object().add_component<engine::AudioSource>();
    _isInited = true;
    // Registered after Reset, so a save asked of this provider finds the loaded attendance wait
    // already back in the table.
    SAVELOAD_100::AddSaveProvider(engine::Ref<ZUSaveProvider>(this));
}

engine::GameObject* BoxController::BattleRoot() const
{
    if (ZUGameController* gc = engine::find_first<ZUGameController>())
        if (engine::GameObject* root = gc->GetBattleRoot())
            return root;
    return engine::find("BattleRoot");
}

ZUBox* BoxController::GetBox()
{
    // A rebuild replaces the battle root; whatever stood in the old one is
    // gone even if the object outlived it.
    if (_box && _boxRoot.get() != BattleRoot()) {
        _box = nullptr;
        _boxRoot = nullptr;
    }
    return _box.get();
}

void BoxController::ResetBoxPos(const std::vector<std::string>& boxposList)
{
    // The old box goes even when the draws below place no new one.
    if (ZUBox* old = GetBox())
        engine::destroy(&old->game_object());
    _box = nullptr;
    _boxRoot = nullptr;
    if (boxposList.empty())
        return;
    engine::Random& rng = engine::rng();
    // The upper bound of range_int is exclusive, so 0, 1 and 2 out of ten values mean no box: 30 %
    // with even draws.
    if (rng.range_int(0, 10) < 3)
        return;
    const std::string& entry = boxposList[static_cast<size_t>(rng.range_int(0, static_cast<int>(boxposList.size())))];
    const size_t comma = entry.find(',');
    // Without a comma the whole entry is x and y is 0: "120,-40" gives (120, -40), "120" gives
    // (120, 0).
    const float x = ParseHalf(entry.substr(0, comma));
    const float y = comma == std::string::npos ? 0.0f : ParseHalf(entry.substr(comma + 1));
    BoxType kind = BoxType::GOLD;
    // A running timer 0 blocks ad boxes. With even draws and ads allowed, a placed box is an ad
    // box in 50 %, dia in 15 % and gold in 35 % of cases; while they are blocked it is dia in 30 %
    // and gold in 70 %.
    const bool adsAllowed = !_upgradeC || !_upgradeC->IsExist(INDEX_ADS);
    if (adsAllowed && rng.range_int(0, 4) < 2)
        kind = BoxType::ADS;
    else if (rng.range_int(0, 10) < 3)
        kind = BoxType::DIA;
    SpawnBox(Vector2(x, y), kind);
}

void BoxController::SpawnBox(Vector2 pos, BoxType type)
{
    engine::GameObject* root = BattleRoot();
    engine::GameObject* obj = engine::app().resources().instantiate(ZUBox::PATH, root);
    ZUBox* box = obj ? obj->get<ZUBox>() : nullptr;
    if (!box) {
        spdlog::error("BoxController: \"{}\" builds no box", ZUBox::PATH);
        return;
    }
    box->_type = type;
    obj->set_world_position({pos.x, pos.y, ZUZOrderController::GetZOrderForGroundObject(pos)});
    // The root is kept with the box so that GetBox can notice a rebuild, and the cleared flag lets
    // the new box take its one tap.
    _box = box;
    _boxRoot = root;
    _isTouched = false;
}

void BoxController::CheckClickBox(Vector2 pos)
{
    ZUBox* box = GetBox();
    // A tap that misses returns before the flag is set, so the box can still be opened.
    if (_isTouched || !box || !box->CheckClick(pos))
        return;
    // Set before any reward starts and cleared only by SpawnBox, so further taps during the pay
    // delay cannot pay twice.
    _isTouched = true;
    switch (box->_type) {
    case BoxType::ADS: {
        if (ZULambdaAPI* api = ZULambdaAPI::Instance())
            api->CallStartGetMail();
        if (PopupManager* pm = PopupManager::Instance()) {
            // The popup's callback may run after this controller is gone, so it holds a Ref and
            // tests it instead of capturing this.
            const engine::Ref<BoxController> self(this);
            pm->Show(POPUP::COMMON_STRICT, 1,
                     engine::Value(static_cast<int32_t>(PopupCommon::DESC::WILL_YOU_SEE_ADS_AND_GET_DIA)), [self] {
                         if (PopupManager* p = PopupManager::Instance())
                             p->CloseLastPopup();
                         if (BoxController* c = self.get())
                             c->ShowRewardedAd();
                         if (KWAnalytics* analytics = KWAnalytics::Instance())
                             analytics->CustomEvent("ShowAd", {{"timing", "box"}});
                     });
        }
        if (_upgradeC) {
            // The 600 s count from the tap, whether or not the offer is accepted. The old entry is
            // cleared first so the new wait replaces it.
            _upgradeC->ForceClear(INDEX_ADS);
            _upgradeC->StartUpgradeWithRemainTime(INDEX_ADS, TIME_NOT_SHOW_ADS, false);
        }
        break;
    }
    case BoxType::DIA:
        PlaySound(SOUND_DIA);
        start_task(OpenDia(engine::rng().range_int(1, 5)));
        break;
    default:
        PlaySound(SOUND_COINS);
        start_task(SprayGold());
        break;
    }
}

JumpAndGo* BoxController::Pop()
{
    // Entries whose icon no longer exists are dropped on the way to a live one.
    while (!_tokenRewards.empty()) {
        JumpAndGo* icon = _tokenRewards.back().get();
        _tokenRewards.pop_back();
        if (icon)
            return icon;
    }
    return nullptr;
}

void BoxController::Launch(TOKEN token, Vector2 pos)
{
    JumpAndGo* icon = Pop();
    // An empty pool costs only the animation; the callers pay their tokens regardless.
    if (!icon)
        return;
    engine::GameObject* slot = nullptr;
    for (const auto& [t, ref] : _barSlots)
        if (t == token)
            slot = ref.get();
    icon->AimAt(slot);
    icon->Reset(token, pos);
}

void BoxController::SetBarSlot(TOKEN token, engine::GameObject* slot)
{
    // Replacing the entry keeps one slot per token, so Launch finds the current one after the bar
    // is set again.
    for (auto& [t, ref] : _barSlots)
        if (t == token) {
            ref = slot;
            return;
        }
    _barSlots.emplace_back(token, slot);
}

void BoxController::PlaySound(const char* clip)
{
    if (auto* audio = game_object().get<engine::AudioSource>())
        audio->play_one_shot(clip);
}

engine::Task BoxController::OpenDia(int n)
{
    // Read before the first wait, because a rebuild may remove the box while the task is
    // suspended.
    const Vector2 at = _box ? _box->GetPos() : Vector2();
    for (int i = 0; i < n; ++i)
        Launch(TOKEN::DIAMOND, at);
    // Nothing is credited until this wait ends; the credit and its save then follow without
    // another wait between them.
    co_await engine::wait_seconds(DIA_PAY_DELAY);
    AddBoxDia(n);
    ZULocalUser::Instance().SaveMB();
    Broadcast(ValueChangeKeys::FX_DIA, n);
}

engine::Task BoxController::SprayGold()
{
    const Vector2 at = _box ? _box->GetPos() : Vector2();
    co_await engine::next_frame();
    for (int i = 0; i < GOLD_ICONS; ++i) {
        // The 12 offsets repeat over the 30 icons, one icon per frame: i = 12 uses offset 0 again,
        // i = 29 uses entry 5, which is -15.
        Launch(TOKEN::GOLD, Vector2(at.x + static_cast<float>(_randX[i % _randX.size()]), at.y));
        co_await engine::next_frame();
    }
    co_await engine::wait_seconds(GOLD_PAY_DELAY);
    ZUDouble perSecond(MIN_GOLD_PER_SECOND);
    if (IQuestLink* quests = engine::find_first<IQuestLink>())
        perSecond = quests->GetLastRewardsPer1Sec();
    // Lifts a low or zero income to the minimum: 4 per second becomes 10 and pays 150, while 40
    // per second pays 600.
    if (perSecond.GetDouble() < MIN_GOLD_PER_SECOND)
        perSecond = ZUDouble(MIN_GOLD_PER_SECOND);
    ZUDouble gold = perSecond;
    gold.Multiple(GOLD_SECONDS);
    ZULocalUser::Instance().AddToken(TOKEN::GOLD, gold);
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Detect_Value_String(ValueChangeKeys::FX_GOLD, gold.GetStringNum());
}

// ---- Ads -------------------------------------------------------------------------

void BoxController::ShowRewardedAd()
{
    platform::RewardedVideoAds& ads = engine::app().service<platform::RewardedVideoAds>();
    // Goes through the same handler as a real result, so an unready video still pays and shows its
    // notice.
    if (!ads.IsReady()) {
        HandleShowResult(platform::AdResult::NOT_READY);
        return;
    }
    const engine::Ref<BoxController> self(this);
    ads.Show(REWARDED_PLACEMENT, [self](platform::AdResult result) {
        if (BoxController* c = self.get())
            c->HandleShowResult(result);
    });
}

void BoxController::HandleShowResult(platform::AdResult result)
{
    switch (result) {
    case platform::AdResult::FINISHED:
        start_task(GiveAdReward());
        break;
    case platform::AdResult::FAILED:
    case platform::AdResult::NOT_READY:
        // A video that fails or is not ready pays the same 20 dia as a finished one; only a
        // skipped one pays nothing.
        start_task(GiveAdReward());
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::NO_AD, 0, engine::Value(int32_t{0}));
        break;
    case platform::AdResult::SKIPPED:
        spdlog::warn("Video was skipped - Do NOT reward the player");
        break;
    }
}

void BoxController::HandleTNKShowResult_Box(bool skipped)
{
    spdlog::info("BoxController: TNK rewarded video ended, skipped {}", skipped);
    if (skipped) {
        spdlog::warn("Video was skipped - Do NOT reward the player");
        return;
    }
    start_task(GiveAdReward());
}

const engine::MethodTable* BoxController::method_table() const
{
    // Built once, on top of the base class's table. The string is the name the callback looks up,
    // so it must stay the same if the method is renamed.
    static const engine::MethodTable table(engine::Component::method_table(),
                                           {{"HandleTNKShowResult_Box", &BoxController::HandleTNKShowResult_Box}});
    return &table;
}

engine::Task BoxController::GiveAdReward()
{
    co_await engine::wait_seconds(AD_PAY_DELAY);
    AddBoxDia(AD_DIA);
    // Saved at once: unconfirmed dia must survive a crash.
    ZULocalUser::Instance().SaveMB();
    Broadcast(ValueChangeKeys::FX_DIA, AD_DIA);
}

// ---- Attendance ------------------------------------------------------------------

void BoxController::Reset()
{
    if (!_upgradeC)
        return;
    const double end = ZULocalUser::Instance().GetLoadedTimeAttendReward();
    const double now = Formula::GetUnixTimeStampUTC();
    // Written as a negated comparison so that a NaN end also takes the short wait. An end already
    // past shows the button after 15 s; one further off than a full wait is capped at now + 21615,
    // so a changed clock cannot stretch it.
    if (!(end - now > 0.0))
        _upgradeC->StartUpgradeWithRemainTime(INDEX_REWARD_PLAY_RELAX, DURATION_REWARD_PLAY_RELAX, false);
    else
        _upgradeC->StartUpgrade(INDEX_REWARD_PLAY, std::min(end, now + DURATION_REWARD_PLAY), false);
}

void BoxController::StartRewardAttendTimer()
{
    if (_upgradeC)
        _upgradeC->StartUpgradeWithRemainTime(INDEX_REWARD_PLAY, DURATION_REWARD_PLAY, false);
}

bool BoxController::ClickDailyDiaReward(Vector2 /*pos*/)
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    const int gift = _randList[static_cast<size_t>(engine::rng().range_int(0, static_cast<int>(_randList.size())))];
    // Timer and button change only after a successful send, so a failed one leaves the player free
    // to tap again.
    if (!api || !api->CallDailyDiaReward(gift)) {
        spdlog::warn("BoxController: the attendance request could not be sent; the button stays");
        return false;
    }
    // The wait counts from the request; the reply starts no timer.
    StartRewardAttendTimer();
    ShowAttendButton(false);
    return true;
}

void BoxController::ResponseDailyDiaReward(int addDia)
{
    // No dia are added here, since the reply handler has reconciled them before this call. The
    // popup opens at once, while the save and the broadcast follow 1.1 s later.
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::FX_DAILY_REWARD, 0, engine::Value(static_cast<int32_t>(addDia)));
    start_task(SaveAfterAttend(addDia));
}

engine::Task BoxController::SaveAfterAttend(int addDia)
{
    co_await engine::wait_seconds(ATTEND_SAVE_DELAY);
    ZULocalUser::Instance().SaveMB();
    Broadcast(ValueChangeKeys::FX_DIA, addDia);
}

void BoxController::CompleteMethod(int id)
{
    // Timer 111 leads to 112, and 112 shows the button. Timer 0 needs no action, as ResetBoxPos
    // asks the table itself.
    if (id == INDEX_REWARD_PLAY) {
        if (_upgradeC)
            _upgradeC->StartUpgradeWithRemainTime(INDEX_REWARD_PLAY_RELAX, DURATION_REWARD_PLAY_RELAX, false);
    } else if (id == INDEX_REWARD_PLAY_RELAX) {
        ShowAttendButton(true);
    }
}

double BoxController::GetRewardAttendTime() const
{
    // The table's own clock answers "now" while the wait is not running.
    return _upgradeC ? _upgradeC->GetEndTime(INDEX_REWARD_PLAY) : Formula::GetUnixTimeStampUTC();
}

void BoxController::SetAttendButton(engine::GameObject* button)
{
    // The button may register after timer 112 has already fired, so it takes on the remembered
    // state at once.
    _attendRewardGO = button;
    if (button)
        button->set_active(_attendShown);
}

void BoxController::ShowAttendButton(bool show)
{
    _attendShown = show;
    if (engine::GameObject* button = _attendRewardGO.get())
        button->set_active(show);
}

// Reset reads this time back at the next start. Outside the long wait it is the current time,
// which by then has passed and leads to the 15 s wait.
void BoxController::FillSave(ZUSaveLiveState& save) { save.rewardAttendTime = GetRewardAttendTime(); }

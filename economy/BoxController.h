#pragma once
// BoxController: the treasure boxes of stage battles and the attendance
// reward. At each stage battle rebuild a box may be placed at one of the
// map's box places; a tap opens it once: a gold box sprays gold icons and
// pays 15 x gold per second (at least 10), a dia box pays 1..4 dia added at
// once as unconfirmed dia with a ":box{n}" trace (the server settles them),
// an ad box offers a rewarded video for 20 dia (same trace). No ad box for
// 110 s after the start and for 600 s after one was opened (timer 0).
//
// Attendance: a tap on the button asks the server ("daily_dia_reward") for
// one of the gifts; once the request is on its way the button hides for the
// 21615 s wait (timer 111) plus 15 s (timer 112). The wait's end is saved.
//
// Lives on a child object of "ZUGameController" (RegisterEconomy) with its
// own timer table; a save provider once Init has run. Main thread only.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "economy/JumpAndGo.h"
#include "economy/ZUBox.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "platform/RewardedVideoAds.h"
#include "shell/main/IBoxLink.h"
#include "state/ZUSaveProvider.h"
#include "state/ZUUpgradeController.h"

class BoxController : public engine::Component, public IBoxLink, public ZUSaveProvider {
public:
    static constexpr int INDEX_ADS = 0;
    static constexpr int INDEX_REWARD_PLAY = 111;
    static constexpr int INDEX_REWARD_PLAY_RELAX = 112;
    static constexpr double TIME_NOT_SHOW_ADS_FIRST_START = 110.0;
    static constexpr double TIME_NOT_SHOW_ADS = 600.0;
    static constexpr double DURATION_REWARD_PLAY = 21615.0;
    static constexpr double DURATION_REWARD_PLAY_RELAX = 15.0;
    static constexpr float POLL_INTERVAL = 0.3f;
    static constexpr int POOL_SIZE = 100;
    static constexpr int GOLD_ICONS = 30;
    static constexpr int GOLD_SECONDS = 15;
    static constexpr double MIN_GOLD_PER_SECOND = 10.0;
    static constexpr int AD_DIA = 20;
    static constexpr float DIA_PAY_DELAY = 1.8f;
    static constexpr float GOLD_PAY_DELAY = 1.0f;
    static constexpr float AD_PAY_DELAY = 1.1f;
    static constexpr float ATTEND_SAVE_DELAY = 1.1f;
    static constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";
    static constexpr const char* SOUND_COINS = "sound/coins";
    static constexpr const char* SOUND_DIA = "sound/dia";
    static constexpr std::array<int, 12> _randX = {0, 2, -14, 12, 1, -15, -3, 10, 12, -6, 8, -12};
    static constexpr std::array<int, 5> _randList = {100, 130, 150, 170, 200};

    // The box and icon resources.
    static void RegisterTemplates(engine::ResourceRegistry& registry);

    // ---- The battle's link -----------------------------------------------------
    // Once: the icon pool, the timer table, the attendance restore and the
    // first ad-box cool-down.
    void Init() override;
    // Every stage rebuild: the box of this battle, or none.
    void ResetBoxPos(const std::vector<std::string>& boxposList) override;
    // A tap on the battle map, in world units.
    void CheckClickBox(Vector2 pos) override;
    void SpawnBox(Vector2 pos, BoxType type);
    // The box of this battle; null when none stands or the battle it stood
    // in was rebuilt.
    ZUBox* GetBox();
    bool IsTouched() const { return _isTouched; }

    // ---- Ads -------------------------------------------------------------------
    // The offer's accept: the rewarded video for 20 dia.
    void ShowRewardedAd();
    void HandleShowResult(platform::AdResult result);
    void HandleTNKShowResult_Box(bool skipped);
    // The TNK network's callback reaches HandleTNKShowResult_Box by name.
    const engine::MethodTable* method_table() const override;

    // ---- Attendance ------------------------------------------------------------
    void Reset();
    void StartRewardAttendTimer();
    // Sends the request; the wait starts and the button hides only when it
    // was sent. False when it could not be sent (the button stays).
    bool ClickDailyDiaReward(Vector2 pos = {});
    void ResponseDailyDiaReward(int addDia);
    void CompleteMethod(int id);
    // End of the wait, or now while none runs.
    double GetRewardAttendTime() const;
    // The button's object; shown by timer 112, hidden by a sent tap.
    void SetAttendButton(engine::GameObject* button);
    bool IsAttendShown() const { return _attendShown; }

    // The token bar's slot the token's icons fly to (the main screen's).
    void SetBarSlot(TOKEN token, engine::GameObject* slot);

    ZUUpgradeController* GetUpgradeController() const { return _upgradeC.get(); }
    int PoolCount() const { return static_cast<int>(_tokenRewards.size()); }
    void FillSave(ZUSaveLiveState& save) override;

private:
    engine::Task OpenDia(int n);
    engine::Task SprayGold();
    engine::Task GiveAdReward();
    engine::Task SaveAfterAttend(int addDia);
    void ShowAttendButton(bool show);
    // An icon off the pool, or null when it is empty.
    JumpAndGo* Pop();
    // One icon off the pool on its way to the bar; none when the pool is empty.
    void Launch(TOKEN token, Vector2 pos);
    void PlaySound(const char* clip);
    engine::GameObject* BattleRoot() const;

    bool _isInited = false;
    engine::Ref<ZUUpgradeController> _upgradeC;
    engine::Ref<ZUBox> _box;
    // The battle root the box was placed under; a new root is a rebuild.
    engine::Ref<engine::GameObject> _boxRoot;
    bool _isTouched = false;
    JumpAndGoPool _tokenRewards;
    std::vector<std::pair<TOKEN, engine::Ref<engine::GameObject>>> _barSlots;
    engine::Ref<engine::GameObject> _attendRewardGO;
    bool _attendShown = false;
};

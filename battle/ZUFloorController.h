#pragma once
// ZUFloorController: the stage counter of the battle screen. It moves the
// player's stage after each stage battle (one up on a win, two with a stage
// skip, one down on a defeat, never below 1), saves at once, shows "STAGE n",
// and plays the curtain that hides the battle while it is rebuilt:
//
//   DisplayNewFloor -> closing 2 s -> [skip panel, 3 s more] -> closed: the
//   close event (only in STAGE mode; the battle controller's LoadFloor) ->
//   opening 2 s -> idle.
//
// StopDisplayNewFloor drops back to idle without the close event. The stage
// values live in ZULocalUser; the counter itself survives every battle.
//
// The screen parts (curtain, stage text, head panel, skip panel) are made
// under the main screen's battle view when Init finds one; without a screen
// the counter runs the same timeline and keeps the curtain's alpha itself.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class IDeckLink;
class IShopLink;

class ZUFloorController : public engine::Component {
public:
    static constexpr float TIME_CURTAIN = 2.0f;
    static constexpr float TIME_SKIP_PANEL = 3.0f;
    static constexpr int SHOP_ITEM_STAGE_SKIP = 9;
    static constexpr float FREE_SPEED5_SECONDS = 600.0f;
    static constexpr int MAX_BUFF_CHANCE = 20;
    static constexpr int POPUP_MESSAGE_REBIRTH_TOO_EARLY = 39;
    static constexpr int MIN_REBIRTH_STAGE = 30;

    // What the counter asks of its battle: the buffs and the shop, and
    // whether the battle runs in STAGE mode (the close event fires only then).
    struct Links {
        std::function<IDeckLink*()> deck;
        std::function<IShopLink*()> shop;
        std::function<bool()> isStageMode;
    };

    void Init(Links links);
    void RefreshDisplay();

    void GoNextFloor();
    void GoPrevFloor();
    void GoCurrentFloor();
    void RebirthFloor(int resetStage);
    void Test_GoFloor(int floor);

    void DisplayNewFloor();
    void StopDisplayNewFloor();
    void ActiveHeadPanel(bool isOn);
    void ClickRebirthButton();

    // Actions run when the curtain has closed (STAGE mode only).
    std::vector<std::function<void()>> onCurtainClose;

    bool IsClosing() const { return _isClosing; }
    bool IsOpening() const { return _isOpening; }
    bool IsShowingSkip() const { return _isShowingSkip; }
    bool IsStageSkip() const { return _isStageSkip; }
    float CurtainAlpha() const { return _curtainAlpha; }
    bool IsCurtainShown() const { return _isCurtainShown; }
    bool IsHeadPanelShown() const { return _isHeadPanelShown; }
    const std::string& StageText() const { return _stageText; }
    const std::string& SkipTitle() const { return _skipTitle; }
    const std::string& SkipDesc() const { return _skipDesc; }

protected:
    void update() override;

private:
    void Save();
    void BuildParts();
    void ShowCurtain(bool on);
    void SetCurtainAlpha(float alpha);
    void ShowSkipPanel(bool on);

    Links _links;
    engine::Ref<engine::Image> _curtainImg;
    engine::Ref<engine::Text> _floorT;
    engine::Ref<engine::GameObject> _panelHead;
    engine::Ref<engine::GameObject> _panelSkip;
    engine::Ref<engine::Text> _tSkipTitle;
    engine::Ref<engine::Text> _tSkipDesc;

    bool _isClosing = false;
    bool _isOpening = false;
    float _elapsedTime = 0.0f;
    float _elapsedTimeForSkip = 0.0f;
    bool _isStageSkip = false;
    bool _isShowingSkip = false;

    float _curtainAlpha = 0.0f;
    bool _isCurtainShown = false;
    bool _isHeadPanelShown = true;
    std::string _stageText;
    std::string _skipTitle;
    std::string _skipDesc;
};

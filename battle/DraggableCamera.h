#pragma once
// DraggableCamera: the battle's main camera. It sizes the orthographic view to
// a fixed world width, keeps the view inside the battle map (centred on the
// world origin), follows the front of the player's minions, lets the player
// drag the view with momentum and an elastic margin at the map's edges,
// passes short taps on the map to the treasure boxes, and shakes on heavy
// impacts ("ShakeCamera_weak", "ShakeCamera_normal", "ShakeCamera_strong").
//
// View: 640 world units wide (recomputed from 640 at every set-up) and
// nint(screen height x 0.45 x 640 / screen width) high; a map lower than that
// or lower than 760 is shown at its own height, the width following the
// screen's shape and no margin. The camera's viewport is the full screen
// width and 0.45 of its height, with its top at the main screen's battle
// view (the top of the screen without one). Hard bounds of the centre are
// +-(map - view) / 2, never below 0; after a drag the view eases back to the
// bounds less the margin (40).
//
// Touches (the first touch only; one screen pixel of travel moves the view
// one world unit): a touch that begins on an interface element is left to
// the interface until it ends. One that travels more than 16 pixels from its
// start becomes a drag; one that ends without having become a drag taps the
// boxes (IBoxLink::CheckClickBox, the battle controller's link; without a
// battle, the scene's) at the world point under it. A cancelled
// touch ends like a drag, without a tap. After any touch the follow waits 3 s.
//
// Follow: once a second the target becomes the front path point of the
// player's living minions (ZUGameController::GetCameraPos); the camera eases
// towards it (critically damped, 1 s) with a small look-ahead, unless the
// player touches or has touched within 3 s. Timers run on the magic
// controller's interface timer service, or on the camera's own while there
// is none, so battle rebuilds leave them alone. All motion runs on the
// scaled frame time.
#include "data/Vector2.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}
class ZUGameController;
class ZUTimerController;

class DraggableCamera : public engine::Component {
public:
    static constexpr float THRESHOLD_DRAG = 256.0f;
    static constexpr float RATIO_DIVIDE_SCREEN = 0.45f;
    static constexpr int DEFAULT_TARGET_WIDTH = 640;
    static constexpr float DEFAULT_PADDING = 40.0f;
    static constexpr float DEFAULT_SENSIBILITY = 0.2f;
    static constexpr float LOW_MAP_HEIGHT = 760.0f;
    static constexpr float DEPTH = -500.0f;
    static constexpr float DELAY_FOLLOW = 3.0f;
    static constexpr float PERIOD_SET_POS = 1.0f;
    static constexpr const char* TIMER_SET_POS = "SetPos";
    static constexpr const char* TIMER_ALLOW_FOLLOW = "AllowFollowTarget";
    static constexpr const char* BATTLE_VIEW = "IdleGameUI/MainScreen/BattleView";
    static constexpr const char* OBJECT_NAME = "Camera_main";

    // The scene's battle camera: the one found, or "Camera_main" (tagged as
    // the main camera, with a camera whose world units are map pixels) made
    // now.
    static DraggableCamera& ForBattle();

    // Every battle's set-up: the map's size and where the view starts.
    void ResetMapInfo(float widthMap, float heightMap, Vector2 startPos);
    void resetMapInfo(Vector2 mapCenter, float widthMap, float heightMap, float paddingPix,
                      float sensibilityScrollMomentum0_1, Vector2 startPos);

    void ShakeCamera_weak();
    void ShakeCamera_normal();
    void ShakeCamera_strong();

    // Touching, dragging, or the follow held back after a touch.
    bool IsMovingCameraForControll() const { return m_isTouching || m_isScrolling || m_isBanFollow; }
    // Momentum on for both axes.
    void ScrollCamera_End();
    // Timer calls: the follow target becomes the front of the own minions;
    // the follow resumes.
    void SetPos();
    void AllowFollowTarget();

    // ---- Read by screens and tests -------------------------------------------
    int GetTargetWidth() const { return m_targetWidth; }
    int GetTargetHeight() const { return m_targetHeight; }
    float GetMaxX() const { return m_maxX; }
    float GetMaxY() const { return m_maxY; }
    float GetVisibleMaxX() const { return m_visibleMaxX; }
    float GetVisibleMaxY() const { return m_visibleMaxY; }
    float GetPadding() const { return m_paddingScrollPixel; }
    float GetMomentumDecay() const { return m_sensibilityScrollMomentum; }
    Vector2 GetMomentum() const { return m_accumlatedDelta; }
    Vector2 GetFollowTarget() const { return _posTarget; }
    bool IsValidate() const { return m_isValidate; }
    bool IsTouching() const { return m_isTouching; }
    bool IsScrolling() const { return m_isScrolling; }
    bool IsBanFollow() const { return m_isBanFollow; }
    bool IsOnGUI() const { return m_isOnGUI; }
    engine::Vec3 GetLogicPos() const;

    // Divisor of the orthographic size (the scene's camera uses 1, so sizes
    // are map pixels).
    float m_pixelsToUnits = 100.0f;

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;
    void update() override;

private:
    void Initialize();
    // From the default width, with the low-map rule.
    void SizeView();
    void Reset_XY();
    void Reset_MinMaxXY();
    void SetCameraPosition(engine::Vec3 pos);
    void SetLogicPos(engine::Vec3 pos);
    void Follow(float dt);
    // True when the frame's touch work ends here (a touch on the interface).
    bool HandleTouchOnGUI();
    void HandleTouches();
    void MomentumAndElastic(float dt);
    bool IsTouchStart() const;
    bool IsTouchEnd() const;
    void ClickBegin(Vector2 p);
    void ClickMove(Vector2 p);
    // isTap false: a cancelled touch, which never taps a box.
    void ClickEnd(Vector2 p, bool isTap);
    void ScrollCamera_Start();
    void ScrollCamera_Move(Vector2 delta);
    void ShakeCamera(float strength, float t);
    ZUTimerController& Timers();
    void StopTimer(const char* name);
    static ZUGameController* Controller();

    float m_widthMap = 0.0f;
    float m_heightMap = 0.0f;
    Vector2 m_mapCenter;
    float m_paddingScrollPixel = 0.0f;
    float m_sensibilityScrollMomentum0_1 = 0.0f;
    int m_targetWidth = DEFAULT_TARGET_WIDTH;
    int m_targetHeight = 0;
    engine::Ref<engine::Camera> m_camera;
    bool m_isInited = false;
    bool m_isValidate = false;
    float m_maxX = 0.0f;
    float m_maxY = 0.0f;
    float m_visibleMaxX = 0.0f;
    float m_visibleMaxY = 0.0f;
    float m_sensibilityScrollMomentum = 0.0f;
    bool m_isTouching = false;
    bool m_isScrolling = false;
    bool m_isBanFollow = false;
    bool m_isAutoScrollingX = false;
    bool m_isAutoScrollingY = false;
    bool m_isAdjustingX = false;
    bool m_isAdjustingY = false;
    Vector2 m_startPos;
    Vector2 m_offsetPos;
    Vector2 m_accumlatedDelta;
    int m_originFingerId = 0;
    bool m_isOnGUI = false;

    float damping = 1.0f;
    float lookAheadFactor = 3.0f;
    float lookAheadReturnSpeed = 0.5f;
    float lookAheadMoveThreshold = 0.1f;
    Vector2 _posTarget;
    Vector2 posLast;
    Vector2 currentVelocity;
    Vector2 lookAheadPos;
    Vector2 lookUpDownPos;

    engine::Ref<ZUTimerController> m_ownTimers;
};

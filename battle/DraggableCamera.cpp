/*
 * Moves the battle camera over the map: it eases after a target by itself, and pans, coasts and
 * springs back under the player's finger. resetMapInfo has to come first; it sizes the view,
 * derives the scroll bounds, places the camera and starts the repeating timer that refreshes
 * _posTarget. Each frame update may run Follow, then passes touches to the Click methods, and
 * MomentumAndElastic uses up the motion they left in m_accumlatedDelta. Timers call back by name
 * through method_table.
 */
#include "battle/DraggableCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "battle/PathController.h"
#include "battle/ZUGameController.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/Objects.h"
#include "engine/Time.h"
#include "engine/anim/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UIRaycaster.h"
#include "shell/main/IBoxLink.h"
#include "shell/main/IMagicLink.h"
#include "state/ZUTimerController.h"

namespace {

// ELASTIC_RATE is multiplied by the frame time. ELASTIC_SNAP is a distance, and MOMENTUM_STOP is
// compared with the distance moved per frame.
constexpr float MAX_FOLLOW_SPEED = 10000.0f;
constexpr float ELASTIC_RATE = 5.0f;
constexpr float ELASTIC_SNAP = 0.1f;
constexpr float MOMENTUM_STOP = 0.5f;

// Nearest integer, halves to the even neighbour (the default rounding mode).
float nint(float x) { return std::nearbyint(x); }

// t is clamped, so a long frame lands on b instead of shooting past it.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float SqrDistance(Vector2 a, Vector2 b)
{
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Zero counts as positive.
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep)
{
    const Vector2 d = to - from;
    const float len = Length(d);
    // Returns the goal itself once it is within reach; the zero test also keeps the division below
    // from dividing by 0.
    if (len <= maxStep || len == 0.0f)
        return to;
    return from + d * (maxStep / len);
}

// Critically damped easing of `current` towards `aim`; `velocity` is its state.
Vector2 SmoothDamp(Vector2 current, Vector2 aim, Vector2& velocity, float smoothTime, float maxSpeed, float dt)
{
    // The floor keeps omega finite for a smoothTime of 0.
    const float s = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / s;
    const float u = omega * dt;
    const float k = 1.0f / (1.0f + u + 0.48f * u * u + 0.235f * u * u * u);
    Vector2 e = current - aim;
    // Limits the speed by shortening the distance that is eased; g below is then a nearer goal on
    // the same line.
    const float maxLength = maxSpeed * s;
    const float len = Length(e);
    if (len > maxLength)
        e = e * (maxLength / len);
    const Vector2 g = current - e;
    const Vector2 h = (velocity + omega * e) * dt;
    velocity = (velocity - omega * h) * k;
    Vector2 next = g + (e + h) * k;
    const Vector2 toAim = aim - current;
    const Vector2 past = next - aim;
    // A positive dot product means the step went beyond the aim. Landing on it and dropping the
    // velocity prevents swinging back and forth.
    if (toAim.x * past.x + toAim.y * past.y > 0.0f) {
        next = aim;
        velocity = {};
    }
    return next;
}

} // namespace

// Returns the scene's camera if there is one. Otherwise it equips the object named OBJECT_NAME,
// creating that too when needed, so repeated calls do not add a second DraggableCamera.
DraggableCamera& DraggableCamera::ForBattle()
{
    if (DraggableCamera* found = engine::find_first<DraggableCamera>())
        return *found;
    engine::GameObject* obj = engine::find(OBJECT_NAME);
    if (!obj)
        obj = &engine::create_object(OBJECT_NAME);
    obj->set_tag(engine::Camera::kMainTag);
    if (!obj->get<engine::Camera>())
        obj->add_component<engine::Camera>();
    auto& camera = obj->add_component<DraggableCamera>();
    // One pixel per world unit, which makes the view's pixel height in SizeView its height in
    // units.
    camera.m_pixelsToUnits = 1.0f;
    return camera;
}

// ---- Set-up -------------------------------------------------------------------

void DraggableCamera::start()
{
    // So that the battle controller is ready before the first battle.
    if (engine::find_first<ZUGameController>())
        ZUGameController::Instance();
}

// Gives null while there is no battle controller; callers have to test for it.
ZUGameController* DraggableCamera::Controller()
{
    return ZUGameController::IsNullInstance() ? nullptr : ZUGameController::Instance();
}

void DraggableCamera::ResetMapInfo(float widthMap, float heightMap, Vector2 startPos)
{
    resetMapInfo({0.0f, 0.0f}, widthMap, heightMap, DEFAULT_PADDING, DEFAULT_SENSIBILITY, startPos);
}

// Run by the first resetMapInfo only, guarded by m_isInited. It has to precede SizeView, which
// needs m_camera.
void DraggableCamera::Initialize()
{
    m_camera = game_object().get<engine::Camera>();
    m_isInited = true;
    m_isValidate = false;
    m_isTouching = m_isScrolling = m_isBanFollow = false;
    m_isAutoScrollingX = m_isAutoScrollingY = m_isAdjustingX = m_isAdjustingY = false;
    m_isOnGUI = false;
    if (engine::Camera* camera = m_camera.get()) {
        // The view's upper edge becomes the viewport's top, and the viewport reaches down by
        // RATIO_DIVIDE_SCREEN. If that ratio were 0.6 and the edge at 0.9, it would span 0.3 to
        // 0.9. The clamp keeps the bottom from going below 0; without a view object the top is the
        // screen's.
        const engine::Vec2 screen = engine::RectLayout::screen_size();
        float top = 1.0f;
        if (engine::GameObject* view = engine::find_path(BATTLE_VIEW); view && screen.y > 0.0f)
            top = std::clamp(engine::RectLayout::screen_rect(*view).y1 / screen.y, RATIO_DIVIDE_SCREEN, 1.0f);
        camera->set_viewport({0.0f, top - RATIO_DIVIDE_SCREEN, 1.0f, top});
    }
}

void DraggableCamera::SizeView()
{
    const engine::Vec2 screen = engine::RectLayout::screen_size();
    const float viewPixels = screen.y * RATIO_DIVIDE_SCREEN;
    // Always from the default width: a low map must not widen later battles.
    m_targetWidth = DEFAULT_TARGET_WIDTH;
    // Height follows from the width and the screen's proportions. If the default width were 800, a
    // screen 1000 wide with 500 view pixels would give 400. A map only 300 high then takes the
    // branch below: height 300, width 1000 * 300 / 500 = 600.
    m_targetHeight = screen.x > 0.0f ? static_cast<int>(nint(viewPixels * (m_targetWidth / screen.x))) : 0;
    if (static_cast<float>(m_targetHeight) > m_heightMap || m_heightMap < LOW_MAP_HEIGHT) {
        m_targetHeight = static_cast<int>(m_heightMap);
        if (viewPixels > 0.0f)
            m_targetWidth = static_cast<int>(nint(screen.x * (static_cast<float>(m_targetHeight) / viewPixels)));
        // Drops the elastic margin on both axes; the next resetMapInfo sets it again.
        m_paddingScrollPixel = 0.0f;
    }
    // The orthographic size is half the visible height.
    if (engine::Camera* camera = m_camera.get())
        camera->set_orthographic_size(static_cast<float>(m_targetHeight) / m_pixelsToUnits * 0.5f);
}

void DraggableCamera::resetMapInfo(Vector2 mapCenter, float widthMap, float heightMap, float paddingPix,
                                   float sensibilityScrollMomentum0_1, Vector2 startPos)
{
    if (sensibilityScrollMomentum0_1 > 1.0f || paddingPix < 0.0f || sensibilityScrollMomentum0_1 < 0.0f)
        spdlog::warn("Please Check parameters up properly.");
    m_mapCenter = mapCenter;
    m_widthMap = widthMap;
    m_heightMap = heightMap;
    m_paddingScrollPixel = paddingPix;
    m_sensibilityScrollMomentum0_1 = sensibilityScrollMomentum0_1;
    if (!m_isInited)
        Initialize();
    // Turns the sensibility into a decay rate: 1 gives 1, 0.5 gives about 3.06, so a higher
    // sensibility coasts longer. For 0 the huge rate makes Lerp reach zero in a single step.
    m_sensibilityScrollMomentum = sensibilityScrollMomentum0_1 == 0.0f
                                      ? std::numeric_limits<float>::max()
                                      : 1.0f - std::log(sensibilityScrollMomentum0_1) / std::log(1.4f);
    // The order matters: Reset_XY needs the view size from SizeView, and the clamp of startPos
    // needs the bounds from Reset_XY.
    SizeView();
    Reset_XY();
    SetCameraPosition({std::clamp(startPos.x, -m_maxX, m_maxX), std::clamp(startPos.y, -m_maxY, m_maxY), DEPTH});
    m_isValidate = true;
    // The first target is the path's first point when there is a path, else the start position;
    // SetPos takes over when the timer fires.
    ZUGameController* gc = Controller();
    PathController* path = gc ? gc->GetPathController() : nullptr;
    _posTarget = path && path->GetCountPoints() > 0 ? path->GetPos_AtPoint(0) : startPos;

    // Stopped first so that entering another map does not leave two repeating timers running.
    StopTimer(TIMER_SET_POS);
    Timers().Start_Timer(engine::Ref<engine::GameObject>(&game_object()), TIMER_SET_POS, PERIOD_SET_POS, true);
}

void DraggableCamera::Reset_XY()
{
    // Maps smaller than the view have no room to scroll: the bounds stay at 0.
    m_maxX = std::max(0.0f, (m_widthMap - static_cast<float>(m_targetWidth)) * 0.5f);
    m_maxY = std::max(0.0f, (m_heightMap - static_cast<float>(m_targetHeight)) * 0.5f);
    // m_maxX and m_maxY are the hard limits; the visible ones lie a margin further in, and the
    // camera springs back to them after a drag. A map 1000 wide with a view of 600 and a margin of
    // 20 gives 200 and 180.
    const float margin = m_paddingScrollPixel;
    m_visibleMaxX =
        std::max(0.0f, nint((m_widthMap - 2.0f * margin - static_cast<float>(m_targetWidth)) * 0.5f));
    m_visibleMaxY = m_heightMap == static_cast<float>(m_targetHeight)
                        ? 0.0f
                        : std::max(0.0f, nint((m_heightMap - 2.0f * margin - static_cast<float>(m_targetHeight)) * 0.5f));
    Reset_MinMaxXY();
}

// Pulls the camera back inside after the bounds have changed.
void DraggableCamera::Reset_MinMaxXY()
{
    engine::Vec3 p = GetLogicPos();
    p.x = std::clamp(p.x, -m_maxX, m_maxX);
    p.y = std::clamp(p.y, -m_maxY, m_maxY);
    SetLogicPos(p);
}

void DraggableCamera::SetCameraPosition(engine::Vec3 pos) { game_object().set_world_position(pos); }

// Position relative to the map's centre, where the bounds are symmetric: with the centre at x =
// 50, a camera at x = 70 has logic x 20.
engine::Vec3 DraggableCamera::GetLogicPos() const
{
    const engine::Vec3 w = game_object().world_position();
    return {w.x - m_mapCenter.x, w.y - m_mapCenter.y, w.z};
}

void DraggableCamera::SetLogicPos(engine::Vec3 pos)
{
    game_object().set_world_position({pos.x + m_mapCenter.x, pos.y + m_mapCenter.y, pos.z});
}

ZUTimerController& DraggableCamera::Timers()
{
    // The shared timer service is preferred. The camera's own is added on the first call that
    // finds none and is kept in m_ownTimers for later calls.
    if (IMagicLink* magic = IMagicLink::Find())
        if (ZUTimerController* timers = magic->GetInterfaceTimer())
            return *timers;
    if (ZUTimerController* own = m_ownTimers.get())
        return *own;
    auto& own = game_object().add_component<ZUTimerController>();
    m_ownTimers = &own;
    return own;
}

void DraggableCamera::StopTimer(const char* name)
{
    // Both services: the magic controller may have come after a timer was
    // started on the camera's own.
    const engine::Ref<engine::GameObject> self(&game_object());
    Timers().Stop_Timer(self, name);
    if (ZUTimerController* own = m_ownTimers.get())
        own->Stop_Timer(self, name);
}

// ---- Timer calls ------------------------------------------------------------------

void DraggableCamera::SetPos()
{
    // Without a controller the last target stays.
    if (ZUGameController* gc = Controller())
        _posTarget = gc->GetCameraPos();
}

// Lifts the ban set by ClickBegin, DELAY_FOLLOW after the finger was raised.
void DraggableCamera::AllowFollowTarget() { m_isBanFollow = false; }

void DraggableCamera::ScrollCamera_End() { m_isAutoScrollingX = m_isAutoScrollingY = true; }

// ---- Every frame --------------------------------------------------------------------

void DraggableCamera::update()
{
    if (!m_isValidate)
        return;
    const float dt = engine::delta_time();
    if (!IsMovingCameraForControll())
        Follow(dt);
    // While a touch belongs to the interface, dragging and momentum both rest; Follow above is not
    // affected.
    if (HandleTouchOnGUI())
        return;
    HandleTouches();
    MomentumAndElastic(dt);
}

void DraggableCamera::Follow(float dt)
{
    // posLast changes only here, so after a pause in following the first difference covers
    // everything the target moved meanwhile. A jump above the threshold puts the look-ahead at
    // full length at once; smaller ones let it shrink back to zero.
    const Vector2 d = _posTarget - posLast;
    if (std::fabs(d.x) > lookAheadMoveThreshold)
        lookAheadPos = {lookAheadFactor * Sign(d.x), 0.0f};
    else
        lookAheadPos = MoveTowards(lookAheadPos, {}, dt * lookAheadReturnSpeed);
    if (std::fabs(d.y) > lookAheadMoveThreshold)
        lookUpDownPos = {0.0f, lookAheadFactor * Sign(d.y)};
    else
        lookUpDownPos = MoveTowards(lookUpDownPos, {}, dt * lookAheadReturnSpeed);
    const Vector2 aim = _posTarget + lookAheadPos + lookUpDownPos;
    const engine::Vec3 w = game_object().world_position();
    const Vector2 next = SmoothDamp({w.x, w.y}, aim, currentVelocity, damping, MAX_FOLLOW_SPEED, dt);
    SetCameraPosition({std::clamp(next.x, -m_maxX, m_maxX), std::clamp(next.y, -m_maxY, m_maxY), DEPTH});
    posLast = _posTarget;
}

// Accepts the first touch or the primary button.
bool DraggableCamera::IsTouchStart() const
{
    const engine::Input& input = engine::app().input();
    return (input.touch_count() > 0 && input.touch(0).phase == engine::TouchPhase::Began) ||
           input.primary_pressed();
}

bool DraggableCamera::IsTouchEnd() const
{
    const engine::Input& input = engine::app().input();
    if (input.touch_count() > 0) {
        const engine::TouchPhase phase = input.touch(0).phase;
        if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled)
            return true;
    }
    return input.primary_released();
}

bool DraggableCamera::HandleTouchOnGUI()
{
    // Latched from press to release. The releasing frame still returns true, so letting go of a
    // button does not reach the map as a tap.
    if (m_isOnGUI) {
        if (IsTouchEnd())
            m_isOnGUI = false;
        return true;
    }
    const engine::Input& input = engine::app().input();
    // A touch is required because the raycast reads the position of touch 0.
    if (IsTouchStart() && input.touch_count() > 0) {
        if (!engine::UIRaycaster::raycast_all(input.touch(0).position).empty()) {
            m_isOnGUI = true;
            return true;
        }
    }
    return false;
}

void DraggableCamera::HandleTouches()
{
    const engine::Input& input = engine::app().input();
    if (input.touch_count() == 0)
        return;
    const engine::Touch& touch = input.touch(0);
    const Vector2 p{touch.position.x, touch.position.y};
    // Touch 0 may become another finger, for instance when the first one lifts, without a Began
    // being seen here. Starting it now avoids measuring from the old finger's position; when the
    // phase is Began, the switch does that instead.
    if (touch.id != m_originFingerId) {
        m_originFingerId = touch.id;
        if (touch.phase != engine::TouchPhase::Began)
            ClickBegin(p);
    }
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        ClickBegin(p);
        break;
    case engine::TouchPhase::Moved:
        ClickMove(p);
        break;
    case engine::TouchPhase::Ended:
        ClickEnd(p, true);
        break;
    case engine::TouchPhase::Cancelled:
        // The system took the touch away: end it, but it is no tap.
        ClickEnd(p, false);
        break;
    case engine::TouchPhase::Stationary:
        break;
    }
}

namespace {

// One axis of the momentum and elastic step; true when it moved p.
bool StepAxis(float& p, float& momentum, float maxP, float visibleMax, bool& isAutoScrolling, bool& isAdjusting,
              bool isTouching, float dt, float decay)
{
    if (isAutoScrolling) {
        // Coasting ends one frame after the momentum reached 0; until then the elastic part below
        // waits.
        if (momentum == 0.0f) {
            isAutoScrolling = false;
            return false;
        }
        // Momentum is the distance per frame: 10 with dt 0.02 and decay 3 becomes 9.4. It is
        // subtracted, as in ScrollCamera_Move, because the camera moves against the finger.
        momentum = std::fabs(momentum) > MOMENTUM_STOP ? Lerp(momentum, 0.0f, dt * decay) : 0.0f;
        p -= momentum;
        // At a hard limit the remaining momentum is dropped, which lets the spring-back begin.
        if (p <= -maxP || p >= maxP)
            momentum = 0.0f;
        p = std::clamp(p, -maxP, maxP);
        return true;
    }
    if (isTouching || !isAdjusting)
        return false;
    bool moved = false;
    if (p < -visibleMax) {
        // Covers a share of the remaining distance: from 200 towards 180 with dt 0.02 it goes to
        // 198. As such steps only get ever smaller, the snap finishes the approach.
        p = Lerp(p, -visibleMax, dt * ELASTIC_RATE);
        if (std::fabs(p + visibleMax) <= ELASTIC_SNAP)
            p = -visibleMax;
        moved = true;
    } else if (p > visibleMax) {
        p = Lerp(p, visibleMax, dt * ELASTIC_RATE);
        if (std::fabs(p - visibleMax) <= ELASTIC_SNAP)
            p = visibleMax;
        moved = true;
    } else {
        // Back within the visible bounds, so the axis rests until the next touch ends.
        isAdjusting = false;
    }
    return moved;
}

} // namespace

void DraggableCamera::MomentumAndElastic(float dt)
{
    // The axes keep separate flags, so one may still coast while the other springs back. The
    // position is written only if one of them moved.
    engine::Vec3 p = GetLogicPos();
    const bool movedX = StepAxis(p.x, m_accumlatedDelta.x, m_maxX, m_visibleMaxX, m_isAutoScrollingX,
                                 m_isAdjustingX, m_isTouching, dt, m_sensibilityScrollMomentum);
    const bool movedY = StepAxis(p.y, m_accumlatedDelta.y, m_maxY, m_visibleMaxY, m_isAutoScrollingY,
                                 m_isAdjustingY, m_isTouching, dt, m_sensibilityScrollMomentum);
    if (movedX || movedY)
        SetLogicPos(p);
}

// ---- Touch handling -------------------------------------------------------------------

void DraggableCamera::ClickBegin(Vector2 p)
{
    // A timer left from the previous release would otherwise lift the ban in the middle of this
    // drag.
    StopTimer(TIMER_ALLOW_FOLLOW);
    m_isTouching = true;
    m_isBanFollow = true;
    m_isScrolling = false;
    m_isAutoScrollingX = m_isAutoScrollingY = false;
    m_isAdjustingX = m_isAdjustingY = false;
    m_startPos = p;
    m_offsetPos = p;
    ScrollCamera_Start();
}

void DraggableCamera::ClickMove(Vector2 p)
{
    // Nothing scrolls until the finger has left the start by more than the threshold, which is
    // compared with the squared distance. The crossing move only resets m_offsetPos, so the view
    // does not jump by the distance already covered.
    if (m_isScrolling) {
        const Vector2 delta = p - m_offsetPos;
        m_offsetPos = p;
        ScrollCamera_Move(delta);
    } else if (SqrDistance(m_startPos, p) > THRESHOLD_DRAG) {
        m_offsetPos = p;
        m_isScrolling = true;
    }
}

void DraggableCamera::ClickEnd(Vector2 p, bool isTap)
{
    // A touch that did not scroll is a tap: its screen position is turned into a world position
    // and offered to the clickable boxes.
    if (isTap && !m_isScrolling) {
        engine::Camera* camera = m_camera.get();
        ZUGameController* gc = Controller();
        IBoxLink* boxes = gc ? &gc->Boxes() : IBoxLink::Find();
        if (camera && boxes) {
            const engine::Vec2 world = camera->screen_to_world({p.x, p.y});
            boxes->CheckClickBox({world.x, world.y});
        }
    }
    // Applies what the finger moved since the last ClickMove.
    if (SqrDistance(m_startPos, p) > THRESHOLD_DRAG)
        ScrollCamera_Move(p - m_offsetPos);
    // Both are armed together, but StepAxis lets the coasting run out before the spring-back
    // starts.
    m_isAutoScrollingX = m_isAutoScrollingY = true;
    m_isAdjustingX = m_isAdjustingY = true;
    m_isTouching = false;
    m_isScrolling = false;
    // Fires once; until then the view stays where the player left it.
    Timers().Start_Timer(engine::Ref<engine::GameObject>(&game_object()), TIMER_ALLOW_FOLLOW, DELAY_FOLLOW, false);
}

void DraggableCamera::ScrollCamera_Start()
{
    m_isAutoScrollingX = m_isAutoScrollingY = false;
    m_accumlatedDelta = {};
    // A running shake would keep moving the camera against the finger.
    engine::tween::kill(game_object(), engine::TweenKind::ShakePosition);
}

void DraggableCamera::ScrollCamera_Move(Vector2 delta)
{
    engine::Vec3 p = GetLogicPos();
    // Subtracted so that the map moves along with the finger.
    p.x = std::clamp(p.x - delta.x, -m_maxX, m_maxX);
    p.y = std::clamp(p.y - delta.y, -m_maxY, m_maxY);
    SetLogicPos(p);
    // The mean of the new step and the old momentum, which smooths uneven moves: steps of 10 from
    // rest give 5, 7.5, 8.75.
    m_accumlatedDelta = (delta * 50.0f + m_accumlatedDelta * 50.0f) * (1.0f / 100.0f);
}

// ---- Shakes -----------------------------------------------------------------------------

void DraggableCamera::ShakeCamera_weak() { ShakeCamera(3.0f, 0.6f); }
// The arguments are strength and duration.
void DraggableCamera::ShakeCamera_normal() { ShakeCamera(10.0f, 0.6f); }
void DraggableCamera::ShakeCamera_strong() { ShakeCamera(15.0f, 1.6f); }

void DraggableCamera::ShakeCamera(float strength, float t)
{
    // The player's own view wins over the battle's jolts.
    if (IsMovingCameraForControll())
        return;
    // Zero strength on z keeps the camera's depth.
    engine::tween::shake_position(game_object(), {strength, strength, 0.0f}, t);
}

const engine::MethodTable* DraggableCamera::method_table() const
{
    // Built once and chained to the base class's table. The timer entries use the same constants
    // as Start_Timer, and callers by name depend on the shake strings.
    static const engine::MethodTable table(Component::method_table(),
                                           {{TIMER_SET_POS, &DraggableCamera::SetPos},
                                            {TIMER_ALLOW_FOLLOW, &DraggableCamera::AllowFollowTarget},
                                            {"ShakeCamera_weak", &DraggableCamera::ShakeCamera_weak},
                                            {"ShakeCamera_normal", &DraggableCamera::ShakeCamera_normal},
                                            {"ShakeCamera_strong", &DraggableCamera::ShakeCamera_strong}});
    return &table;
}

/*
 * A state machine that shows tips in an endless loop. Each frame update looks for a touch, adds
 * the frame time to elapsedTime and runs one step of the current mode, which moves, scrolls or
 * fades the text until its limit is passed. SetMode restarts the shared clock at each change, and
 * FINISH calls StartNewNotice, which resets text, position and mode.
 */
#include "shell/widgets/ZUNoticeBar.h"

#include <algorithm>

#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Application.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/ui/UIRaycaster.h"

void ZUNoticeBar::start()
{
    StartNewNotice();
}

void ZUNoticeBar::StartNewNotice()
{
    const int n = engine::rng().range_int(0, NUM_TIPS);
    const std::string tip = ZUDataManager::Instance().GetLocalizedString(engine::text::format("tip{0}", n));
    _ww = static_cast<float>(engine::app().application().screen_width());
    if (auto* t = _text.get()) {
        t->set_text(tip);
        t->set_color(engine::Color::white());
    }
    if (auto* s = _scroll.get())
        s->set_content_position({0.0f, 0.0f});
    _mode = MODE_ANI::START;
    elapsedTime = 0.0f;
    // The width is estimated from the text length, not measured: 40 UTF-16 units fill a screen, so
    // 60 units on a 1080 wide screen give 1620.
    _widthText = _ww * static_cast<float>(engine::text::utf16_length(tip)) / CHARS_PER_SCREEN;
    SetTextOffsets(_ww);
}

void ZUNoticeBar::update()
{
    const float dt = engine::delta_time();
    HoldOnTouch();
    elapsedTime += dt;
    switch (_mode) {
    case MODE_ANI::START: {
        engine::Text* t = _text.get();
        if (!t)
            break;
        const float left = t->game_object().rect().offset_min.x;
        // Eases in by covering a share of the distance left: at 0.02 s a frame, 1080 becomes 1026.
        // The cap at 1 keeps a long frame from overshooting.
        const float x = left + (0.0f - left) * std::min(1.0f, dt * 2.5f);
        SetTextOffsets(x);
        if (x < 1.0f)
            SetMode(MODE_ANI::STOP);
        break;
    }
    case MODE_ANI::STOP:
        if (elapsedTime > TIME_STOP)
            SetMode(_ww < _widthText ? MODE_ANI::SLIDE : MODE_ANI::END);
        break;
    case MODE_ANI::SLIDE:
        if (auto* s = _scroll.get()) {
            // The scroll runs a quarter screen past the text's end: a 1620 wide text on a 1080
            // screen ends at -(540 + 270) = -810.
            const float end = -(_widthText - _ww + _ww * 0.25f);
            const float t = std::min(1.0f, elapsedTime / TIME_SLIDE);
            s->set_content_position({end * t, s->content_position().y});
        }
        if (elapsedTime > TIME_SLIDE)
            SetMode(MODE_ANI::END);
        break;
    case MODE_ANI::END:
        // Half speed: the fade from 1 to 0 takes 2 s.
        elapsedTime -= dt * 0.5f;
        // The whole frame time was added before the switch and half of it taken back here, so 1 is
        // reached after 2 s.
        SetAlpha(std::max(0.0f, 1.0f - elapsedTime));
        if (elapsedTime > 1.0f)
            SetMode(MODE_ANI::FINISH);
        break;
    case MODE_ANI::FINISH:
        if (elapsedTime > TIME_FINISH)
            StartNewNotice();
        break;
    case MODE_ANI::MANUAL:
        if (elapsedTime > TIME_STOP)
            SetMode(MODE_ANI::END);
        break;
    default:
        break;
    }
}

void ZUNoticeBar::HoldOnTouch()
{
    // A tip still sliding in, or already faded out, can't be held; MANUAL doesn't move the text,
    // so holding it in START would leave it partway.
    if (_mode != MODE_ANI::STOP && _mode != MODE_ANI::SLIDE && _mode != MODE_ANI::END && _mode != MODE_ANI::MANUAL)
        return;
    const auto& touches = engine::app().input().touches();
    engine::Text* t = _text.get();
    if (touches.empty() || !t)
        return;
    // Only the first finger counts. While it stays on the text the clock restarts each frame, so
    // the hold time runs from its release.
    if (engine::UIRaycaster::raycast(touches.front().position) == t) {
        SetMode(MODE_ANI::MANUAL);
        // Undoes a fade that END had already begun.
        t->set_color(engine::Color::white());
    }
}

void ZUNoticeBar::SetMode(MODE_ANI mode)
{
    _mode = mode;
    elapsedTime = 0.0f;
}

void ZUNoticeBar::SetTextOffsets(float left)
{
    if (auto* t = _text.get()) {
        auto& rect = t->game_object().rect();
        rect.offset_min.x = left;
        rect.offset_max.x = left + _widthText;
    }
}

void ZUNoticeBar::SetAlpha(float alpha)
{
    if (auto* t = _text.get())
        t->set_alpha(alpha);
}

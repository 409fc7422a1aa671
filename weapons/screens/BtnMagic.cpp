/*
 * Switches a battle magic button between ready and cooling down, and plays the flash that marks it
 * ready. SetOn and SetNoInteractableOn start the flash through StartFlash, which raises
 * _isOpening; update then fades it frame by frame and lowers the flag at the end. Init has to run
 * before a tap can cast, because it stores the index and attaches ClickCast. An accepted cast
 * turns the button off, and it stays off until SetOn(true) is called from outside.
 */
#include "weapons/screens/BtnMagic.h"

#include <algorithm>

#include "data/ZUFormatter.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "shell/main/ZUSpriteProvider.h"
#include "weapons/ZUMagicController.h"

namespace {
// Frame steps summed in single precision fall a hair short of the whole
// fade (12 steps of 1/24 s); closer than this counts as the end, so the
// flash is gone 0.5 s after it began at any frame rate.
constexpr float FADE_END_SLACK = 1e-4f;

void Show(const engine::Ref<engine::Image>& image, bool on)
{
    if (engine::Image* i = image.get())
        i->game_object().set_active(on);
}
void Show(const engine::Ref<engine::Text>& text, bool on)
{
    if (engine::Text* t = text.get())
        t->game_object().set_active(on);
}
} // namespace

void BtnMagic::Init(int index)
{
    disActiveSilent();
    _isOpening = false;
    _elapsedTime = 0.0f;
    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find()) {
        ZUSpriteProvider::Apply(_imgOrigin.get(), icons->_iconMagic, index, "_iconMagic");
        ZUSpriteProvider::Apply(_imgGray.get(), icons->_iconMagic, index, "_iconMagic");
    }
    _index = index;
    if (engine::Button* btn = _btn.get()) {
        // Init may run again for another magic; without the clearing, one tap would run ClickCast
        // once for each earlier Init.
        btn->on_click.remove_all();
        btn->on_click.add([this] { ClickCast(); }, this);
    }
}

void BtnMagic::StartFlash()
{
    if (engine::Image* white = _imgWhite.get())
        white->set_color(FLASH);
    // Starting again from zero means a call during a running fade plays the whole flash once more.
    _isOpening = true;
    _elapsedTime = 0.0f;
}

void BtnMagic::SetOn(bool isOn)
{
    if (engine::Button* btn = _btn.get())
        btn->set_interactable(isOn);
    Show(_imgGray, !isOn);
    Show(_TTime, !isOn);
    if (isOn)
        StartFlash();
}

void BtnMagic::SetNoInteractableOn(bool isOn)
{
    if (engine::Button* btn = _btn.get())
        btn->set_interactable(false);
    Show(_TTime, false);
    Show(_imgGray, !isOn);
    if (isOn)
        StartFlash();
}

void BtnMagic::SetTimer(int remainTime, float per)
{
    // Changes only the contents of the cover and the text; SetOn(false) is what makes them
    // visible.
    if (engine::Image* gray = _imgGray.get())
        gray->set_fill_amount(per);
    if (engine::Text* t = _TTime.get())
        t->set_text(ZUFormatter::GetFormatedTimeHMS(remainTime));
}

void BtnMagic::AniFxSilent()
{
    if (engine::GameObject* mark = _goSilent.get())
        mark->set_active(true);
    if (engine::Animator* ani = _aniSilent.get())
        ani->set_trigger("silent");
}

void BtnMagic::disActiveSilent()
{
    if (engine::GameObject* mark = _goSilent.get())
        mark->set_active(false);
}

void BtnMagic::UndoWhite()
{
    if (engine::Image* white = _imgWhite.get())
        engine::tween::color_to(white->game_object(), engine::Color::white(), 0.0f);
}

void BtnMagic::update()
{
    if (!_isOpening)
        return;
    _elapsedTime += engine::delta_time();
    // After 0.25 s t is 0.5, so the alpha set below is 0.9 - 0.9 * 0.5 = 0.45. The slack ends the
    // fade at most 0.05 ms early.
    const float t = std::clamp(_elapsedTime / TIME_OPENING, 0.0f, 1.0f);
    engine::Image* white = _imgWhite.get();
    if (t >= 1.0f - FADE_END_SLACK) {
        _isOpening = false;
        if (white)
            white->set_color(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        return;
    }
    if (white)
        white->set_color(white->color().with_alpha(FLASH.a + (0.0f - FLASH.a) * t));
}

void BtnMagic::ClickCast()
{
    // Without a controller, or while silenced, the tap is dropped and the button keeps its state.
    ZUMagicController* magic = ZUMagicController::Find();
    if (!magic || magic->IsSilentMe())
        return;
    // A cast the controller refused (a battle being rebuilt) starts no
    // cooldown, so the button stays ready.
    if (magic->ClickMagicButton(_index))
        SetOn(false);
}

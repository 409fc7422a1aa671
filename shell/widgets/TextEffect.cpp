/*
 * Compares a new value with the remembered one and hands the signed difference to Show, which sets
 * text and colour, starts the upward move and raises isRun. From then on update fades the label
 * frame by frame and lowers the flag at the end. Numbers and times are remembered apart but share
 * one label, so the later call takes it over.
 */
#include "shell/widgets/TextEffect.h"

#include "data/ZUFormatter.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

void TextEffect::awake()
{
    if (auto* t = _effectT.get())
        t->set_alpha(0.0f);
}

void TextEffect::RunEffect(const ZUDouble& diffNum)
{
    ZUDouble change;
    // The smaller value is taken from the larger, so the difference stays positive and the sign
    // comes from the label: 100 then 70 gives a change of 30 under a minus.
    if (_preNum.IsBigger(diffNum)) {
        change = _preNum;
        change.Sub(diffNum);
        Show(engine::text::format("-{0}", change.GetStringNum()), DOWN_COLOR);
    } else if (_preNum.IsLess(diffNum)) {
        change = diffNum;
        change.Sub(_preNum);
        Show(engine::text::format("+{0}", change.GetStringNum()), UP_COLOR);
    } else {
        return;
    }
    _preNum = diffNum;
}

void TextEffect::RunEffectInt(int32_t intNum)
{
    if (intNum < _preInt)
        Show(engine::text::format("-{0}", ZUFormatter::GetFormatedTimeHMS(_preInt - intNum)), DOWN_COLOR);
    else if (intNum > _preInt)
        Show(engine::text::format("+{0}", ZUFormatter::GetFormatedTimeHMS(intNum - _preInt)), UP_COLOR);
    else
        return;
    _preInt = intNum;
}

void TextEffect::Show(std::string label, engine::Color color)
{
    engine::Text* t = _effectT.get();
    if (!t)
        return;
    t->set_text(std::move(label));
    // Both colours carry alpha 1, so this also makes the label opaque again, and the fade starts
    // from the top.
    t->set_color(color);
    engine::tween::move_by(t->game_object(), {0.0f, 10.0f, 0.0f}, 1.0f).ease(engine::Ease::Linear);
    isRun = true;
}

void TextEffect::update()
{
    if (!isRun)
        return;
    engine::Text* t = _effectT.get();
    if (!t) {
        isRun = false;
        return;
    }
    // Each frame removes a part of the alpha that is left, so it would never quite reach 0: at
    // 0.02 s a frame, 1 becomes 0.986. The cut at 0.3 ends the fade after about 1.7 s.
    float alpha = t->alpha() + (0.0f - t->alpha()) * engine::delta_time() * 0.7f;
    if (alpha <= 0.3f) {
        alpha = 0.0f;
        isRun = false;
    }
    t->set_alpha(alpha);
}

#pragma once
// The tips bar: one random tip (keys "tip0".."tip18") slides in from the
// right, holds 4 s, scrolls when wider than the screen, fades over 2 s and,
// after a 1 s pause, the next tip comes. A finger on the tip's text holds it
// opaque for 4 s after the touch. Frame times are scaled.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

class ZUNoticeBar : public engine::Component {
public:
    enum class MODE_ANI : int32_t { START = 0, STOP = 1, SLIDE = 2, END = 3, FINISH = 4, MANUAL = 5, MAX = 6 };
    static constexpr float TIME_STOP = 4.0f;
    static constexpr float TIME_FINISH = 1.0f;
    static constexpr float TIME_SLIDE = 10.0f;
    static constexpr int NUM_TIPS = 19;
    static constexpr float CHARS_PER_SCREEN = 40.0f;

    engine::Ref<engine::ScrollView> _scroll;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _content;

    void StartNewNotice();

    MODE_ANI GetMode() const { return _mode; }
    float GetTextWidth() const { return _widthText; }
    float GetScreenWidth() const { return _ww; }

protected:
    void start() override;
    void update() override;

private:
    void SetMode(MODE_ANI mode);
    void HoldOnTouch();
    void SetTextOffsets(float left);
    void SetAlpha(float alpha);

    float _ww = 0.0f;
    float _widthText = 0.0f;
    MODE_ANI _mode = MODE_ANI::START;
    float elapsedTime = 0.0f;
};

#include "shell/screens/PopupNetLoading.h"

#include <algorithm>
#include <array>

#include "engine/Objects.h"
#include "engine/Time.h"
#include "engine/ui/RectLayout.h"
#include "shell/screens/ScreenParts.h"

namespace {

struct Level {
    const char* key;        // message; null: no text
    float bgAlpha;          // full-screen backdrop (0: clear)
    float smallBgAlpha;     // small backdrop behind the spinner (0: clear)
    float secondsToNext;    // time at this level before the next; 0: stays
};

constexpr std::array<Level, PopupNetLoading::MAX_LEVEL + 1> kLevels = {{
    {nullptr, 0.0f, 0.5f, 6.0f},
    {"uiNetWaiting", 0.5f, 0.0f, 12.0f},
    {"uiNetWaitingDelayed", 0.6f, 0.0f, 20.0f},
    {"uiNetWaitingLast", 0.8f, 0.0f, 0.0f},
}};

engine::Color BlackOrClear(float alpha)
{
    return alpha > 0.0f ? engine::Color::black().with_alpha(alpha) : engine::Color::clear();
}

} // namespace

void PopupNetLoading::ShowLevel(int32_t lev)
{
    _levShow = std::clamp(lev, 0, MAX_LEVEL);
    const Level& level = kLevels[static_cast<size_t>(_levShow)];
    if (engine::Text* text = _txtWaiting.get())
        text->set_text(level.key ? ScreenParts::Localized(level.key) : std::string());
    if (engine::Image* bg = _BG.get())
        bg->set_color(BlackOrClear(level.bgAlpha));
    if (engine::Image* small = _smallBG.get())
        small->set_color(BlackOrClear(level.smallBgAlpha));
}

void PopupNetLoading::on_enable()
{
    _elapsedTIme = 0.0f;
    ShowLevel(0);
}

void PopupNetLoading::update()
{
    if (engine::GameObject* spinner = _tr.get())
        spinner->set_local_rotation(spinner->local_rotation() - 180.0f * engine::delta_time());

    // The frame time without the game's speed-up, so buffs do not shorten the
    // waits; a stopped game clock (scale 0) holds the level.
    _elapsedTIme += engine::delta_time() > 0.0f ? engine::unscaled_delta_time() : 0.0f;
    const float wait = kLevels[static_cast<size_t>(_levShow)].secondsToNext;
    if (wait > 0.0f && _elapsedTIme > wait) {
        ShowLevel(_levShow + 1);
        _elapsedTIme = 0.0f;
    }
}

engine::GameObject* PopupNetLoading::Build(engine::GameObject* parent)
{
    using engine::RectLayout;
    engine::GameObject& root = engine::create_object("NetLoading", parent);
    root.rect().stretch();
    auto& overlay = root.add_component<PopupNetLoading>();
    // The backdrop takes every touch: nothing below may be pressed while waiting.
    overlay._BG = &root.add_component<engine::Image>();

    engine::GameObject& small = engine::create_object("SmallBG", &root);
    RectLayout::place(small, {0.5f, 0.5f}, {0.0f, 0.0f}, {RectLayout::ref(120.0f), RectLayout::ref(120.0f)});
    overlay._smallBG = &small.add_component<engine::Image>();

    engine::GameObject& spinner = engine::create_object("Spinner", &small);
    RectLayout::place(spinner, {0.5f, 0.5f}, {0.0f, 0.0f}, {RectLayout::ref(80.0f), RectLayout::ref(80.0f)});
    spinner.add_component<engine::Image>().set_sprite("ui/spinner");
    overlay._tr = &spinner;

    overlay._txtWaiting = &ScreenParts::Label("TxtWaiting", root, {0.0f, -120.0f}, {600.0f, 80.0f}, 26.0f);
    return &root;
}

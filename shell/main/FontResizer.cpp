#include "shell/main/FontResizer.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"

// Width 1280 with base 22 gives 44; width 720 gives 24.75, cut to 24.
int32_t FontResizer::FontSizeFor(int screenWidth, int32_t baseFontSize)
{
    return static_cast<int32_t>(static_cast<float>(screenWidth) / 640.0f * static_cast<float>(baseFontSize));
}

void FontResizer::start()
{
    // A text that was not assigned is taken from the same object.
    if (!_text)
        _text = game_object().get<engine::Text>();
    if (auto* t = _text.get()) {
        // Best fit would choose its own size over the one set next.
        t->set_best_fit(false);
        t->set_font_size(FontSizeFor(engine::app().application().screen_width(), _baseFontSize));
    }
}

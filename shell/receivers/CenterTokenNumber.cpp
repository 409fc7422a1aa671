/*
 * Fills the label in one call: Reset picks the icon by the token's number, then writes the amount
 * and asks the local user whether it is covered.
 */
#include "shell/receivers/CenterTokenNumber.h"

#include <spdlog/spdlog.h>

#include "engine/Text.h"
#include "state/ZULocalUser.h"

void CenterTokenNumber::Reset(TOKEN token, int num)
{
    const auto index = static_cast<int32_t>(token);
    if (engine::Image* icon = _imgToken.get()) {
        // The sign is tested first, as a negative index would wrap to a huge size_t.
        if (index >= 0 && static_cast<size_t>(index) < _tokenSprite.size())
            icon->set_sprite(_tokenSprite[static_cast<size_t>(index)]);
        else
            spdlog::error("{}: no icon for token {}", path(), index);
    }
    if (engine::Text* t = _num.get()) {
        t->set_text(engine::text::format("{0}", num));
        const bool enough = ZULocalUser::Instance().IsFullToken(token, num);
        t->set_color(enough ? engine::Color::white() : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    }
}

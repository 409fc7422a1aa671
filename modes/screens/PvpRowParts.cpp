/*
 * Helpers that fill the rows and headers of the PVP tables. League grounds are clamped before they
 * pick a name or an icon, and the widget helpers skip null widgets, so a template may leave some
 * out. ShowPlayer combines them for one ranking row.
 */
#include "modes/screens/PvpRowParts.h"

#include <algorithm>

#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "collection/TemplateCell.h"
#include "engine/Text.h"
#include "modes/ZUPVPController.h"
#include "shell/RichText.h"
#include "shell/main/ZUSpriteProvider.h"
#include "state/ZULocalUser.h"

namespace PvpRowParts {

int ClampGround(int ground) { return std::clamp(ground, 0, static_cast<int>(Defs::MAX_LEAGUE_GROUND)); }

// Grounds from 1 up repeat in threes: 3 gives 2 and 4 gives 0 again. Ground 0 has no tier and
// gives -1.
int TierIcon(int ground)
{
    const int g = ClampGround(ground);
    return g == 0 ? -1 : (g - 1) % 3;
}

// Gives 1 to 3, or 0 for ground 0; ground 5, for example, gives 2.
int TierNumber(int ground) { return TierIcon(ground) + 1; }

std::string GroundName(int ground)
{
    return ZUDataManager::Instance().GetLocalizedString("ground" + std::to_string(ClampGround(ground)));
}

void ShowGround(engine::Image* image, int ground)
{
    if (ZUSpriteProvider* icons = image ? ZUSpriteProvider::Find() : nullptr)
        ZUSpriteProvider::Apply(image, icons->_iconGround, ClampGround(ground), "_iconGround");
}

// The result tells whether the ground has a tier, not whether an icon was drawn: it is true even
// for a null image.
bool ShowTier(engine::Image* image, int ground)
{
    const int tier = TierIcon(ground);
    if (tier < 0)
        return false;
    if (ZUSpriteProvider* icons = image ? ZUSpriteProvider::Find() : nullptr)
        ZUSpriteProvider::Apply(image, icons->_iconTier, tier, "_iconTier");
    return true;
}

void ShowTierOrHide(engine::Image* image, int ground)
{
    if (!image)
        return;
    image->game_object().set_active(ShowTier(image, ground));
}

void ShowFlag(engine::Image* image, const std::string& nation)
{
    if (!image)
        return;
    const ZUPVPController* pvp = ZUPVPController::Find();
    // Without a controller the flag falls back to the no-nation picture.
    image->set_sprite(pvp ? pvp->GetFlagSpriteOrDefault(nation) : std::string("flags/") + ZUPVPController::NO_NATION);
}

void SetText(engine::Text* text, const std::string& value)
{
    if (text)
        text->set_text(value);
}

// Counts from zero: 0 becomes "1.".
std::string Place(int num) { return engine::text::format("{0}.", num + 1); }

std::string PlainName(const std::string& name) { return RichText::EscapeRichText(name); }

void ShowMine(engine::GameObject* mine, const std::string& uid)
{
    // An empty id is ruled out first, or it would match a local user whose id is also empty.
    if (mine)
        mine->set_active(!uid.empty() && uid == ZULocalUser::Instance().GetUserId());
}

void ShowPlayer(const PvpRanking& ranking, int num, engine::Text* place, engine::Text* name, engine::Image* flag,
                engine::Text* rating, engine::GameObject* mine)
{
    SetText(place, Place(num));
    SetText(name, PlainName(ranking._name));
    ShowFlag(flag, ranking._nation);
    SetText(rating, engine::text::format("{0}", ranking._rating));
    ShowMine(mine, ranking._uid);
}

void BindTable(engine::TableView* table, engine::TableViewDataSource* source)
{
    if (!table)
        return;
    // A source that is already set is reloaded, so its changed rows are read again.
    if (table->data_source() == source)
        table->reload();
    else
        table->set_data_source(source);
}

engine::TableCell* TakeCell(engine::TableView& table, const char* reuseId, const std::string& templatePath)
{
    return TemplateCell::Take(table, reuseId, templatePath);
}

} // namespace PvpRowParts

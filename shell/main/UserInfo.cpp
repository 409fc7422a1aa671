/*
 * Fills the league badge from either the PVP link or values passed in, and blanks it when there is
 * no league data. Every path ends in RefreshName, so the name stays current whatever happens to
 * the rest.
 */
#include "shell/main/UserInfo.h"

#include <algorithm>
#include <string>

#include "shell/RichText.h"
#include "shell/main/IPvpLink.h"
#include "shell/main/ZUSpriteProvider.h"
#include "state/ZULocalUser.h"

void UserInfo::Clear()
{
    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find())
        ZUSpriteProvider::Apply(_imgGround.get(), icons->_iconGround, 0, "_iconGround");
    // The tier icon is hidden by zero alpha and not deactivated; Reset brings it back by setting
    // opaque white.
    if (auto* tier = _imgTier.get())
        tier->set_color(engine::Color::white().with_alpha(0.0f));
    if (auto* rating = _tRating.get())
        rating->set_text({});
    RefreshName();
}

void UserInfo::Reset()
{
    IPvpLink* pvp = IPvpLink::Find();
    // With no link the badge shows ground 0 and the rating "0", whereas Clear leaves the rating
    // empty.
    Reset(pvp ? pvp->GetPvpGround() : 0, pvp ? pvp->GetPvpRating() : 0);
}

void UserInfo::Reset(int ground, int rating)
{
    const int g = std::clamp(ground, 0, MAX_GROUND);
    ZUSpriteProvider* icons = ZUSpriteProvider::Find();
    if (icons)
        ZUSpriteProvider::Apply(_imgGround.get(), icons->_iconGround, g, "_iconGround");
    if (auto* tier = _imgTier.get()) {
        if (g > 0) {
            tier->set_color(engine::Color::white());
            // Each tier icon comes back every three grounds: ground 1 gives 0, ground 3 gives 2,
            // ground 4 gives 0 and ground 18 gives 2.
            if (icons)
                ZUSpriteProvider::Apply(tier, icons->_iconTier, (g - 1) % 3, "_iconTier");
        } else {
            tier->set_color(engine::Color::white().with_alpha(0.0f));
        }
    }
    if (auto* t = _tRating.get())
        t->set_text(std::to_string(rating));
    RefreshName();
}

void UserInfo::RefreshName()
{
    // A plain label: the name is shown as it is, never read as markup.
    if (auto* t = _tName.get())
        t->set_text(RichText::EscapeRichText(ZULocalUser::Instance().GetUserName()));
}

const engine::MethodTable* UserInfo::method_table() const
{
    // The cast picks the Reset without arguments, since the bare name is ambiguous between the two
    // overloads.
    static const engine::MethodTable t(Component::method_table(),
                                       {{"Clear", &UserInfo::Clear},
                                        {"Reset", static_cast<void (UserInfo::*)()>(&UserInfo::Reset)},
                                        {"RefreshName", &UserInfo::RefreshName}});
    return &t;
}

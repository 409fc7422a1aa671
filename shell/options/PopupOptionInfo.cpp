/*
 * Fills the info popup from the local user each time it is activated. SetLine and SetCount share
 * the label and colour layout and skip a missing text component.
 */
#include "shell/options/PopupOptionInfo.h"

#include <algorithm>

#include "engine/Text.h"
#include "shell/RichText.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

namespace {

constexpr const char* TEXT_LINE = "{0}: <color=#ffffff>{1}</color>";
constexpr const char* COUNT_LINE = "{0}: <color=#ffffff>{1:n0}</color>";

// For text values. The value is escaped before it enters the template, so the colour tags around
// it remain the only markup the value's part of the line has.
void SetLine(engine::Text* text, const char* labelKey, const std::string& value)
{
    if (text)
        text->set_text(engine::text::format(TEXT_LINE, ScreenParts::Localized(labelKey), RichText::EscapeRichText(value)));
}

// A number cannot contain markup, so it is formatted without the escape; n0 groups the digits and
// shows no decimals.
void SetCount(engine::Text* text, const char* labelKey, int value)
{
    if (text)
        text->set_text(engine::text::format(COUNT_LINE, ScreenParts::Localized(labelKey), value));
}

} // namespace

void PopupOptionInfo::GoActive()
{
    const ZULocalUser& user = ZULocalUser::Instance();
    ResetName();
    SetLine(_tId.get(), "uiId", user.GetUserId());
    SetCount(_tTotalRebirth.get(), "uiTotalRebirth", user.GetArchievement_totalRebirth());
    // Saves from before the best stage followed wins still hold the stage
    // reached in this run and the one before the last rebirth.
    SetCount(_tMaxStage.get(), "uiMaxStage",
             std::max({user.GetScore_maxStage(), user.GetMaxThisTimeStage(), user.GetLastMaxStage()}));
    SetCount(_tTotalMedals.get(), "uiTotalMedals", user.GetArchievement_totalMedal());
}

void PopupOptionInfo::ResetName() { SetLine(_tName.get(), "uiName", ZULocalUser::Instance().GetUserName()); }

// ChangeName sends "ResetName" as a string, so renaming the entry here would break that link
// without a compile error.
const engine::MethodTable* PopupOptionInfo::method_table() const
{
    static const engine::MethodTable table(Component::method_table(), {{"ResetName", &PopupOptionInfo::ResetName},
                                                                       {"Refresh", &PopupOptionInfo::Refresh}});
    return &table;
}

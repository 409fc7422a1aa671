/*
 * Joins sign, number and localised word without a space, the count always unsigned.
 */
#include "economy/screens/PopupReportStageText.h"

#include "engine/Text.h"
#include "shell/screens/ScreenParts.h"

std::string PopupReportStageText::Format(uint32_t stages)
{
    return engine::text::format("+{0}{1}", static_cast<int64_t>(stages), ScreenParts::Localized("uiStage"));
}

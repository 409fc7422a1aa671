#pragma once
// "+{stages}{localised "uiStage"}", the stage line of the offline reports.
#include <cstdint>
#include <string>

namespace PopupReportStageText {
std::string Format(uint32_t stages);
} // namespace PopupReportStageText

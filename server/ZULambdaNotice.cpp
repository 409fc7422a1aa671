/*
 * Turns message numbers into confirm-only popups: Show and ShowStrict differ just in the popup
 * they hand to ShowMessage, which wraps the number with Message. ServerRepair bypasses this path.
 */
#include "server/ZULambdaNotice.h"

#include "shell/PopupManager.h"
#include "shell/ZUValueChangeDetector.h"

namespace {
void ShowMessage(POPUP popup, PopupCommon::DESC desc)
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(popup, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM), ZULambdaNotice::Message(desc));
}
} // namespace

engine::Value ZULambdaNotice::Message(PopupCommon::DESC desc) { return engine::Value(static_cast<int32_t>(desc)); }

void ZULambdaNotice::Show(PopupCommon::DESC desc) { ShowMessage(POPUP::COMMON, desc); }

void ZULambdaNotice::ShowStrict(PopupCommon::DESC desc) { ShowMessage(POPUP::COMMON_STRICT, desc); }

void ZULambdaNotice::ServerRepair()
{
    // Needs the detector, not the popup manager; without one the call does nothing.
    if (ZUValueChangeDetector* detector = ZUValueChangeDetector::Instance())
        detector->HandleServerRepair();
}

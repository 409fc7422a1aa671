/*
 * Shows a relic kind by index with its frame, name and base effect, independent of any owned
 * relic. The frame is created once and redrawn on each opening.
 */
#include "collection/screens/PopupRelicStats.h"

#include "collection/screens/FrameRelic.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/RelicScreenKit.h"
#include "collection/screens/RelicTexts.h"
#include "shell/PanelParam.h"

void PopupRelicSpec::GoActive()
{
    if (!_isLoaded) {
        _frameRelic = FrameRelic::CreateIn(_imgItem.get());
        _isLoaded = true;
    }
    const PanelParam* param = game_object().get<PanelParam>();
    const int32_t index = param ? param->GetParamIndex() : 0;
    MinionScreenKit::SetText(_tItemName, RelicTexts::Name(index));
    // Reinforce 0 matches the base effect value used in the description.
    if (FrameRelic* frame = _frameRelic.get())
        frame->Reset(index, 0, true);
    // The index is checked before any effect is looked up; one that is not a relic gets an empty
    // description.
    MinionScreenKit::SetText(_tItemDesc, RelicScreenKit::IsRelicIndex(index)
                                             ? RelicTexts::EffectLine(EFFECT_FORMAT, index, RelicTexts::BaseEffectValue(index))
                                             : std::string());
}

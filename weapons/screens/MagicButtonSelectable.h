#pragma once
// One choice of the magic selection popup ("UI/Common/Magic Btn
// Selectable"): a closed magic shows its grey icon and cannot be chosen, a
// magic already on a slot is marked in use and cannot be chosen either, any
// other opened magic picks itself in its popup when pressed.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupMagicSelect;

class MagicButtonSelectable : public engine::Component {
public:
    static constexpr const char* RESOURCE = "UI/Common/Magic Btn Selectable";

    engine::Ref<PopupMagicSelect> _owner;
    engine::Ref<engine::Image> _imgFx;
    engine::Ref<engine::Image> _iconMagic;
    engine::Ref<engine::Button> _btnMagic;
    engine::Ref<engine::Text> _tState;

    void Reset(PopupMagicSelect* owner, int magicIndex);
    // The selection highlight.
    void ShowHighlight(bool on);
    int GetIndex() const { return _magicIndex; }

private:
    int _magicIndex = -1;
};

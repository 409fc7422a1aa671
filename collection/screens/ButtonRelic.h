#pragma once
// The price button of a relic (shop price or upgrade price): greyed when it
// cannot be paid, the price token's icon and the amount; at the reinforce
// cap it reads "uiMaxLevel" with no icon. A component on the button's object.
#include "data/ZUDouble.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/main/DisableButton.h"
#include "state/LocalUserEnums.h"

class ButtonRelic : public engine::Component {
public:
    engine::Ref<DisableButton> _disBtn;
    engine::Ref<engine::Image> _imgMaterial0;
    engine::Ref<engine::Text> _tCost0;

    void Reset(bool isEnable, TOKEN token0, const ZUDouble& cost0);
    void ResetMax();
    bool IsEnabled() const;

private:
    DisableButton* Greying();
    bool isLoaded = false;
};

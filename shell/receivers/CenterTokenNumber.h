#pragma once
// A price label: a currency icon and an amount, white while the player holds
// the amount, red otherwise. The magic unlock and release popups set it.
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/LocalUserEnums.h"

class CenterTokenNumber : public engine::Component {
public:
    engine::Ref<engine::Text> _num;
    engine::Ref<engine::Image> _imgToken;
    // Icon sprite names indexed by TOKEN.
    std::vector<std::string> _tokenSprite;

    // A token without an icon leaves the icon as it is (logged).
    void Reset(TOKEN token, int num);
};

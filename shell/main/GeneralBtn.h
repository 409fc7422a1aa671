#pragma once
// A reusable titled button with an optional price line (icon and amount).
// Reset restyles it, replaces its click handlers and moves the title: over
// the inner 80 % without a price line, over the upper part with one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/LocalUserEnums.h"

class GeneralBtn : public engine::Component {
public:
    enum class TYPE : int32_t { COMMON = 0, PUPPLE = 1 };

    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Text> _titleT;
    engine::Ref<engine::GameObject> _subObj;
    engine::Ref<engine::Text> _subT;
    engine::Ref<engine::Image> _icon;
    std::string _imgCommonNormal;
    std::string _imgCommonPress;
    std::string _imgCommonDisable;
    std::string _imgPurpleNormal;
    std::string _imgPurplePress;
    std::string _token_gold;
    std::string _token_dia;
    std::string _token_pvp;
    std::string _token_rebirth;

    // `subT` absent: no price line.
    void Reset(TYPE type, const std::string& title, const std::optional<std::string>& subT, TOKEN tokenType,
               std::function<void()> call);
    void ResetTitle(const std::string& title);
};

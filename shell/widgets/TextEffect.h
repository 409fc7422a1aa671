#pragma once
// The floating "+12.3a" / "-01:00" label that shows how much a number or a
// time changed: yellow up, red down, drifting up 10 units over 1 s while it
// fades. Equal values show nothing. The label starts transparent.
#include <cstdint>

#include "data/ZUDouble.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

class TextEffect : public engine::Component {
public:
    static constexpr engine::Color UP_COLOR{1.0f, 0.9215686f, 0.0156863f, 1.0f};
    static constexpr engine::Color DOWN_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    engine::Ref<engine::Text> _effectT;

    // Remember a value without an effect.
    void Assign(const ZUDouble& num) { _preNum = num; }
    void AssignInt(int32_t intNum) { _preInt = intNum; }
    // `diffNum` is the new value, not the difference.
    void RunEffect(const ZUDouble& diffNum);
    // Times in seconds, shown as clock texts.
    void RunEffectInt(int32_t intNum);

    bool IsRun() const { return isRun; }

protected:
    void awake() override;
    void update() override;

private:
    void Show(std::string label, engine::Color color);

    ZUDouble _preNum;
    int32_t _preInt = 0;
    bool isRun = false;
};

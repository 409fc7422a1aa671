#pragma once
// A label that shows the text of its key in the chosen language (the key
// itself when the language lacks it), set when the object starts.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

class LocalizedText : public engine::Component {
public:
    engine::Ref<engine::Text> _text;
    std::string _key;

protected:
    void start() override;
};

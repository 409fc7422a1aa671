#pragma once
// A currency display showing the balance in unit notation (12.3a).
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/receivers/TokenReciever.h"

class TokenText : public TokenReciever {
public:
    engine::Ref<engine::Text> _txt;

    void ChangedTokenNum(const ZUDouble& num) override;

protected:
    // Finds its text, then registers.
    void start() override;
};

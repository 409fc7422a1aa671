#pragma once
// A currency display showing the balance with all its digits (1234567).
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/receivers/TokenReciever.h"

class TokenTrueText : public TokenReciever {
public:
    engine::Ref<engine::Text> _txt;

    void ChangedTokenNum(const ZUDouble& num) override;

protected:
    // Finds its text, then registers.
    void start() override;
};

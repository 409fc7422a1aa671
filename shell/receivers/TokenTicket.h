#pragma once
// A ticket display: "n / capacity", the capacity being the dungeon-ticket
// capacity whatever token it shows.
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/receivers/TokenReciever.h"

class TokenTicket : public TokenReciever {
public:
    engine::Ref<engine::Text> _txt;

    void ChangedTokenNum(const ZUDouble& num) override;

protected:
    void awake() override;
};

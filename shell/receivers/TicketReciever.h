#pragma once
// Shows a broadcast ticket count with its maximum, "(n/max)": 5 for PVP
// tickets, the dungeon-ticket capacity for dungeon tickets, 0 otherwise.
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/ZUValueReciever.h"

class TicketReciever : public ZUValueReciever {
public:
    static constexpr int MAX_PVP_TICKETS = 5;

    engine::Ref<engine::Text> _txt;

    void Notify(int value) override;

protected:
    void start() override;
};

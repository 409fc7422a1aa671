#pragma once
// A deck link that does nothing but record its calls and give set answers:
// the battle's default while no deck controller is registered, and the tests'
// stand-in. Reservations are refused (no minion is owned).
#include <string>

#include "shell/main/IDeckLink.h"
#include "shell/main/LinkCallLog.h"

class DeckLinkRecorder : public IDeckLink {
public:
    void RefreshMainList() override { log.Record("RefreshMainList"); }
    void Init() override { log.Record("Init"); }
    void StartRecallMinions() override { log.Record("StartRecallMinions"); }
    bool ReserveRecallMinion(uint32_t minionId, int interval) override
    {
        log.Record("ReserveRecallMinion " + std::to_string(minionId) + " " + std::to_string(interval));
        return false;
    }
    void RecallMinion(uint32_t minionId) override { log.Record("RecallMinion " + std::to_string(minionId)); }
    int CalcStrongMaxStage() override { return strongMaxStage; }
    BuffMinion GetBuffMinion() override { return buff; }
    int GetAverageMinionReinforce() override { return averageReinforce; }
    bool HasMinionWithSpecailBGM() override { return specialBgm; }
    bool CheckNewID(uint32_t) override { return true; }
    void Clear() override { log.Record("Clear"); }
    void AddMinion_Forcely(int mindex) override { log.Record("AddMinion_Forcely " + std::to_string(mindex)); }

    LinkCallLog log{"deck"};
    int strongMaxStage = 0;
    BuffMinion buff;
    int averageReinforce = 0;
    bool specialBgm = false;
};

#pragma once
// A dungeon link that does nothing but record its calls: the battle's
// default while no dungeon controller is registered, and the tests' stand-in.
#include <string>

#include "shell/main/IDungeonLink.h"
#include "shell/main/LinkCallLog.h"

class DungeonLinkRecorder : public IDungeonLink {
public:
    void OnTabbed() override { log.Record("OnTabbed"); }
    void Init() override { log.Record("Init"); }
    void ReadyGo(int num, int subNum, int difficulty) override
    {
        log.Record("ReadyGo " + std::to_string(num) + " " + std::to_string(subNum) + " " + std::to_string(difficulty));
    }
    void NotifySpawnEnemy(int index) override { log.Record("NotifySpawnEnemy " + std::to_string(index)); }
    void DoneDungeon(int num, int subNum, int difficulty, bool isSuccess) override
    {
        log.Record("DoneDungeon " + std::to_string(num) + " " + std::to_string(subNum) + " " +
                   std::to_string(difficulty) + " " + (isSuccess ? "1" : "0"));
    }

    void TouchTicket() override { log.Record("TouchTicket"); }

    LinkCallLog log{"dungeon"};
};

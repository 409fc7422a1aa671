#pragma once
// A PVP link that does nothing but record its calls and give set answers: the
// battle's default while no PVP controller is registered, and the tests'
// stand-in. The standing is unknown (ground and rating 0) unless set.
#include <string>
#include <vector>

#include "shell/main/IPvpLink.h"
#include "shell/main/LinkCallLog.h"

class PvpLinkRecorder : public IPvpLink {
public:
    bool IsSetPvpInfo() const override { return pvpInfoSet; }
    int GetPvpGround() const override { return ground; }
    int GetPvpRating() const override { return rating; }
    void Init() override { log.Record("Init"); }
    void RequestPVPEnter() override { log.Record("RequestPVPEnter"); }
    void RequestPVPEnd(bool isVictory) override { log.Record(std::string("RequestPVPEnd ") + (isVictory ? "1" : "0")); }
    const std::vector<PvpEnemyData>& GetPvpMinions() const override { return pvpMinions; }
    const std::vector<PvpEnemyData>& GetPvpRelics() const override { return pvpRelics; }
    int GetCurrentEnemyAverageReinforce() const override { return enemyAverageReinforce; }
    std::string GetLastEnemyUid() const override { return lastEnemyUid; }
    std::string GetLastEnemyName() const override { return lastEnemyName; }
    int GetLastEnemyGround() const override { return lastEnemyGround; }
    int GetLastEnemyRating() const override { return lastEnemyRating; }

    LinkCallLog log{"pvp"};
    bool pvpInfoSet = false;
    int ground = 0;
    int rating = 0;
    std::vector<PvpEnemyData> pvpMinions;
    std::vector<PvpEnemyData> pvpRelics;
    int enemyAverageReinforce = 0;
    std::string lastEnemyUid;
    std::string lastEnemyName;
    int lastEnemyGround = 0;
    int lastEnemyRating = 0;
};

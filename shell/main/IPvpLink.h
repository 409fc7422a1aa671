#pragma once
// What the main screen and the battle ask of the PVP controller
// (ZUPVPController implements it). It lives on a child object of
// "ZUGameController" (put there by its folder's Register function through
// registry.Controllers().Add); the battle finds it with get_in_children and
// falls back to PvpLinkRecorder with a warning. Without one the header shows
// ground and rating 0. See IDeckLink.h.
#include <string>
#include <vector>

#include "engine/Objects.h"
#include "shell/main/PvpEnemyData.h"
#include "shell/main/PvpRanking.h"
#include "shell/main/PvpRecord.h"

class IPvpLink {
public:
    virtual ~IPvpLink() = default;

    // True once ground and rating have come from the server.
    virtual bool IsSetPvpInfo() const = 0;
    virtual int GetPvpGround() const = 0;
    virtual int GetPvpRating() const = 0;

    virtual void Init() = 0;
    // Sends the PVP entry request; shows the PVP main view when sent.
    virtual void RequestPVPEnter() = 0;
    // The PVP battle ended.
    virtual void RequestPVPEnd(bool isVictory) = 0;
    // The current opponent's deck minions and equipped relics.
    virtual const std::vector<PvpEnemyData>& GetPvpMinions() const = 0;
    virtual const std::vector<PvpEnemyData>& GetPvpRelics() const = 0;
    virtual int GetCurrentEnemyAverageReinforce() const = 0;
    virtual std::string GetLastEnemyUid() const = 0;
    virtual std::string GetLastEnemyName() const = 0;
    virtual int GetLastEnemyGround() const = 0;
    virtual int GetLastEnemyRating() const = 0;
    // The player's silence on the opponent's magic buttons starts and ends.
    virtual void AniFxSilentsEnemy() {}
    virtual void StopSilenceEnemy() {}

    // ---- What the PVP replies of the cloud-function client hand over ----
    // The game-start reply's standing.
    virtual void ResponseBojoStart(int ground, int rating) = 0;
    virtual void ResponsePVPEnter(int ground, int rating, const std::string& nation, int tickets, int remainTime,
                                  int secCloseLeague, int leagueVer, int weekNumRemain, int leagueNum) = 0;
    // The league is closed: the main view shows it.
    virtual void ResponseLeagueClose() = 0;
    // A match request found no opponent.
    virtual void CountMatchTry() = 0;
    virtual void ResponsePVPMatch(const std::string& pvpUid, const std::string& enemyname, int enemyGround,
                                  int enemyRating, int winRating, int loseRating, const std::string& minions,
                                  const std::string& relics, const std::string& magics, int secCloseLeague,
                                  int weekNumRemain, int winAtk, int loseAtk, int winDef, int loseDef,
                                  int enemyWinAtk, int enemyLoseAtk, int enemyWinDef, int enemyLoseDef,
                                  int enemyLeagueVer, const std::string& enemyNation) = 0;
    virtual void ResponsePVPStart(int tickets, int remainTime, int secCloseLeague, int weekNumRemain,
                                  int leagueNum) = 0;
    virtual void ResponsePVPEnd(bool isV, int ground, int rating, int winRating) = 0;
    virtual void ResponsePvpMakeFullTicket(int tickets) = 0;
    // Records, the ground's ranking, the top 100 and an earlier league's.
    virtual void ClearRecords() = 0;
    virtual void AddRecord(const PvpRecord& record) = 0;
    virtual void FlagLoadedRecord() = 0;
    virtual void ResponsePvpRecord() = 0;
    virtual void CleaRankings() = 0;
    virtual void AddRanking(const PvpRanking& ranking) = 0;
    virtual void FlagLoadedRanking() = 0;
    virtual void ResponsePvpRanking(int ground, int groundMinRating, int groundMaxRation, int rewardDia,
                                    int rewardHonor) = 0;
    virtual void CleaTop100() = 0;
    virtual void AddRankingTop100(const PvpRanking& ranking) = 0;
    virtual void FlagLoadedTop100() = 0;
    virtual void ClearTop100Reward() = 0;
    // Places 1 .. sunwi get at least `reward`.
    virtual void AddRankingTop100Reward(int sunwi, int reward) = 0;
    virtual void ResponseTop100() = 0;
    virtual void ClearOldRankingTop100() = 0;
    virtual void AddOldRankingTop100(const PvpRanking& ranking) = 0;
    virtual void ResponseOldTop100() = 0;

    // The scene's one, or null.
    static IPvpLink* Find() { return engine::find_first<IPvpLink>(); }
};

/*
 * Stands in for the PVP controller by writing calls down as text. Questions are answered from
 * public fields and leave no trace in the log, while commands and server responses are logged and
 * change none of those fields. Most of them go through Call, which joins the name and the
 * arguments into one line for LinkCallLog. A test therefore sets the fields first, lets the battle
 * run and then reads the log.
 */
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
    // The getters just return the fields below, so a changed field shows at the next call.
    bool IsSetPvpInfo() const override { return pvpInfoSet; }
    int GetPvpGround() const override { return ground; }
    int GetPvpRating() const override { return rating; }
    void Init() override { log.Record("Init"); }
    void RequestPVPEnter() override { log.Record("RequestPVPEnter"); }
    // The flag is written as a digit: a victory gives "RequestPVPEnd 1", a defeat "RequestPVPEnd
    // 0".
    void RequestPVPEnd(bool isVictory) override { log.Record(std::string("RequestPVPEnd ") + (isVictory ? "1" : "0")); }
    // Returns a reference to the field itself, so the caller sees later changes and must not keep
    // it longer than the recorder lives.
    const std::vector<PvpEnemyData>& GetPvpMinions() const override { return pvpMinions; }
    const std::vector<PvpEnemyData>& GetPvpRelics() const override { return pvpRelics; }
    int GetCurrentEnemyAverageReinforce() const override { return enemyAverageReinforce; }
    std::string GetLastEnemyUid() const override { return lastEnemyUid; }
    std::string GetLastEnemyName() const override { return lastEnemyName; }
    int GetLastEnemyGround() const override { return lastEnemyGround; }
    int GetLastEnemyRating() const override { return lastEnemyRating; }

    // The parameters hide the fields of the same name. They are logged only, so GetPvpGround and
    // GetPvpRating still answer with the old values.
    void ResponseBojoStart(int ground, int rating) override { Call("ResponseBojoStart", ground, rating); }
    void ResponsePVPEnter(int ground, int rating, const std::string& nation, int tickets, int remainTime,
                          int secCloseLeague, int leagueVer, int weekNumRemain, int leagueNum) override
    {
        Call("ResponsePVPEnter", ground, rating, nation, tickets, remainTime, secCloseLeague, leagueVer, weekNumRemain,
             leagueNum);
    }
    void ResponseLeagueClose() override { Call("ResponseLeagueClose"); }
    void CountMatchTry() override { Call("CountMatchTry"); }
    void ResponsePVPMatch(const std::string& pvpUid, const std::string& enemyname, int enemyGround, int enemyRating,
                          int winRating, int loseRating, const std::string& minions, const std::string& relics,
                          const std::string& magics, int secCloseLeague, int weekNumRemain, int winAtk, int loseAtk,
                          int winDef, int loseDef, int enemyWinAtk, int enemyLoseAtk, int enemyWinDef,
                          int enemyLoseDef, int enemyLeagueVer, const std::string& enemyNation) override
    {
        // The arguments keep the order of the signature. LinkCallLog::Count compares whole lines,
        // so a search for the bare name "ResponsePVPMatch" does not count this entry.
        Call("ResponsePVPMatch", pvpUid, enemyname, enemyGround, enemyRating, winRating, loseRating, minions, relics,
             magics, secCloseLeague, weekNumRemain, winAtk, loseAtk, winDef, loseDef, enemyWinAtk, enemyLoseAtk,
             enemyWinDef, enemyLoseDef, enemyLeagueVer, enemyNation);
    }
    void ResponsePVPStart(int tickets, int remainTime, int secCloseLeague, int weekNumRemain, int leagueNum) override
    {
        Call("ResponsePVPStart", tickets, remainTime, secCloseLeague, weekNumRemain, leagueNum);
    }
    void ResponsePVPEnd(bool isV, int ground, int rating, int winRating) override
    {
        // For example, a win with ground 3, rating 1200 and winRating 15 is logged as
        // "ResponsePVPEnd 1 3 1200 15".
        Call("ResponsePVPEnd", isV ? 1 : 0, ground, rating, winRating);
    }
    void ResponsePvpMakeFullTicket(int tickets) override { Call("ResponsePvpMakeFullTicket", tickets); }
    void ClearRecords() override { Call("ClearRecords"); }
    void AddRecord(const PvpRecord& r) override
    {
        // Flattens the record into one line in this fixed order, with its flags as 1 or 0.
        // Changing the order changes the text that a test has to expect.
        Call("AddRecord", r._recordId, r._enemyId, r._enemyName, r._enemyGround, r._enemyRating, r._isAttack ? 1 : 0,
             r._isVictory ? 1 : 0, r._canMatch ? 1 : 0, r._diffTime, r._isRevenged ? 1 : 0,
             r._isRevengeVictory ? 1 : 0);
    }
    void FlagLoadedRecord() override { Call("FlagLoadedRecord"); }
    void ResponsePvpRecord() override { Call("ResponsePvpRecord"); }
    // The entry repeats the method's spelling, so a search has to use "CleaRankings" as well.
    void CleaRankings() override { Call("CleaRankings"); }
    void AddRanking(const PvpRanking& r) override { CallRanking("AddRanking", r); }
    void FlagLoadedRanking() override { Call("FlagLoadedRanking"); }
    void ResponsePvpRanking(int ground, int groundMinRating, int groundMaxRation, int rewardDia,
                            int rewardHonor) override
    {
        Call("ResponsePvpRanking", ground, groundMinRating, groundMaxRation, rewardDia, rewardHonor);
    }
    void CleaTop100() override { Call("CleaTop100"); }
    void AddRankingTop100(const PvpRanking& r) override { CallRanking("AddRankingTop100", r); }
    void FlagLoadedTop100() override { Call("FlagLoadedTop100"); }
    void ClearTop100Reward() override { Call("ClearTop100Reward"); }
    void AddRankingTop100Reward(int sunwi, int reward) override { Call("AddRankingTop100Reward", sunwi, reward); }
    void ResponseTop100() override { Call("ResponseTop100"); }
    void ClearOldRankingTop100() override { Call("ClearOldRankingTop100"); }
    void AddOldRankingTop100(const PvpRanking& r) override { CallRanking("AddOldRankingTop100", r); }
    void ResponseOldTop100() override { Call("ResponseOldTop100"); }

    // The owner name appears only in a shared journal, as "pvp Init"; the recorder's own list
    // holds plain "Init".
    LinkCallLog log{"pvp"};
    bool pvpInfoSet = false;
    int ground = 0;
    int rating = 0;
    // Both decks are empty until a test fills them.
    std::vector<PvpEnemyData> pvpMinions;
    std::vector<PvpEnemyData> pvpRelics;
    int enemyAverageReinforce = 0;
    std::string lastEnemyUid;
    std::string lastEnemyName;
    int lastEnemyGround = 0;
    int lastEnemyRating = 0;

private:
    // The two overloads let Call treat texts and numbers alike. Texts are not quoted, so a name
    // with a space in it reads like two arguments.
    static std::string Word(const std::string& text) { return text; }
    static std::string Word(int value) { return std::to_string(value); }
    // "Name a b c": the call and its arguments, space-separated.
    template <class... Args>
    void Call(const std::string& name, const Args&... args)
    {
        // The fold adds the arguments from left to right, each after a space:
        // Call("AddRankingTop100Reward", 3, 50) logs "AddRankingTop100Reward 3 50". Without
        // arguments the line is just the name.
        std::string line = name;
        ((line += " " + Word(args)), ...);
        log.Record(line);
    }
    // Shared by the three ranking calls, so their entries differ in the name alone and list the
    // fields in the same order.
    void CallRanking(const std::string& name, const PvpRanking& r)
    {
        Call(name, r._uid, r._name, r._nation, r._ground, r._rating, r._winAtkNum, r._loseAtkNum, r._winDefNum,
             r._loseDefNum);
    }
};

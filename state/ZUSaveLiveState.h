#pragma once
// What the save writer reads of the battle controller's controllers, as plain
// records: magic, dungeons, deck, relics, quests, shop buffs, boxes and daily
// quests. The writer makes a fresh one for every save and has the registered
// providers (ZUSaveProvider, each controller its own fields) fill it at that
// moment; while none is registered (or all are gone) it refuses to save.
//
// Each field names the controller call it stands for.
#include <cstdint>
#include <memory>
#include <vector>

#include "state/DailyQuest.h"
#include "state/QuestData.h"
#include "state/ZUDungeonData.h"
#include "state/ZUItem.h"
#include "state/ZUMagicData.h"
#include "state/ZUMinionData.h"
#include "state/ZUShopItem.h"

struct ZUSaveLiveState {
    struct Magic {
        std::shared_ptr<ZUMagicData> data; // GetAllMagicDatas, magic-index order
        int32_t degreeTime = 0;            // GetDegreeTime(index): live cooldown seconds
    };
    struct Dungeon {
        ZUDungeonData data;   // GetDungeonDatas; the writer caps it in place
        bool isOpen = false;  // IsOpenDungeon(id)
        double endTime = 0.0; // GetDungeonEndTime(id)
    };
    struct Quest {
        QuestData data;       // GetQuestData(i)
        bool isDoing = false; // GetDoingInfo(i)
        double endTime = 0.0; // GetDoingInfo(i): end time, or now when not running
    };

    // Magic controller.
    std::vector<Magic> magics;
    int32_t unlockMagicIndex = 0; // GetUnlocakMagicIndex

    // Dungeon controller.
    std::vector<Dungeon> dungeons;
    bool isSearchDungeon = false;     // GetIsSearchDungeon
    double searchEndTime = 0.0;       // GetSearchEndTime
    double dungeonTicketEndTime = 0.0; // GetTicketEndTime

    // Deck controller: every owned minion in its collection's order, the shop.
    std::vector<ZUMinionData> minions; // GetAllItemList
    std::vector<ZUShopItem> minionShop; // GetShopList
    double minionShopEndTime = 0.0;     // GetShopEndTime

    // Relic controller.
    std::vector<ZUItem> relics;        // GetAllItemList
    std::vector<ZUShopItem> relicShop; // GetShopList
    double relicShopEndTime = 0.0;     // GetShopEndTime

    // Quest controller.
    std::vector<Quest> quests;
    int32_t autoQuestNextIndex = 0; // GetAutoQuestNextIndex

    // Shop controller: GetUpgradeEndTime(121..124), 0 when not running.
    double speed2EndTime = 0.0;
    double powerup10EndTime = 0.0;
    double getGoldEndTime = 0.0;
    double speed5EndTime = 0.0;

    // Box controller.
    double rewardAttendTime = 0.0; // GetRewardAttendTime

    // Daily quest controller.
    std::vector<DailyQuest> dailyQuests;
    double dailyQuestRemainTime = 0.0; // GetRemainTime
};

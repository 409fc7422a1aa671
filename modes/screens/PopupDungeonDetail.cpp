/*
 * Fills the stage detail popup from its PanelParam and makes the enter button either start the
 * battle or offer tickets. GoActive splits the argument into _numDungeon, _num and
 * _currDifficulty, and ClickEnter reads those fields later, so a press acts on the stage opened
 * last. Stage rows and texts come from the data manager, progress, rewards and tickets from the
 * dungeon controller.
 */
#include "modes/screens/PopupDungeonDetail.h"

#include <string>

#include <spdlog/spdlog.h>

#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "modes/ZUDungeonController.h"
#include "modes/screens/DungeonBossCard.h"
#include "server/ZULambdaAPI.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "engine/Text.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/LocalUserEnums.h"

namespace {

// Indexed by the ban's integer value, so the order must follow that enum: 2 gives "orc".
constexpr const char* BAN_KEYS[] = {"human", "elf", "orc", "undead"};

} // namespace

void PopupDungeonDetail::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    _numDungeon = static_cast<int>(param->GetParam());
    const int index = param->GetParamIndex();
    // Undoes stage + 10 x difficulty: index 23 gives stage 3 of difficulty 2.
    _num = index % Defs::MAX_SUB_DUNGEON;
    _currDifficulty = index / Defs::MAX_SUB_DUNGEON;
    ZUDataManager& data = ZUDataManager::Instance();
    // A negative index skips the lookup and ends in the same error branch as a stage without a
    // row. There enter is switched off, because the fields above already hold the bad stage.
    const ZU_DB::DungeonParam* row = index >= 0 ? data.GetDungeonParam(_numDungeon, index) : nullptr;
    engine::Button* enter = _btnEnter.get();
    if (!row) {
        spdlog::error("PopupDungeonDetail: no stage {} in dungeon {}", index, _numDungeon);
        if (enter)
            enter->set_interactable(false);
        return;
    }
    const int boss = row->BossIndex();
    const std::string difficulty = data.GetLocalizedString("uiDifficulty" + std::to_string(_currDifficulty));
    if (engine::Text* title = _tTitle.get())
        title->set_text(engine::text::format("{0} {1} <color=#afe245>({2})</color>",
                                             data.GetLocalizedString("m" + std::to_string(boss)), index, difficulty));
    DungeonBossCard::Fill({_imgBoss.get(), _iconAtk.get(), _tReinforce.get(), _tAtk.get(), _tHP.get(),
                           _tDefPhysic.get(), _tDefMagic.get(), _tSkillDesc.get()},
                          boss, row->Reinforce());
    // Material icons follow one another in the token list, so dungeon 2 takes the entry two after
    // MATERIAL_0.
    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find())
        ZUSpriteProvider::Apply(_iconReward.get(), icons->_iconTokens, _numDungeon + static_cast<int>(TOKEN::MATERIAL_0),
                                "_iconTokens");

    const ZUDouble reward = ZUDungeonController::GetReward(_numDungeon, index);
    const ZUDouble bonus = ZUDungeonController::GetRewardBonus(reward);
    if (engine::Text* text = _tReward.get())
        text->set_text(ZUDungeonController::RewardText(reward, bonus));

    const int ban = static_cast<int>(Defs::GetDungeonBan(_numDungeon));
    // The bound 4 is the length of BAN_KEYS and must change with it; a value outside 0 to 3 reads
    // as "uiNone".
    if (engine::Text* text = _tBanMinion.get())
        text->set_text(data.GetLocalizedString(ban >= 0 && ban < 4 ? BAN_KEYS[ban] : "uiNone"));

    if (enter) {
        const ZUDungeonController* dungeons = ZUDungeonController::Find();
        // Progress 12 opens stage index 12 but not 13; without a controller the button stays off.
        enter->set_interactable(dungeons && dungeons->GetDungeonProgress(_numDungeon) >= index);
        // GoActive runs again on a later opening, so the old listener goes first; otherwise one
        // press would call ClickEnter several times.
        enter->on_click.remove_all();
        enter->on_click.add([self = engine::Ref<PopupDungeonDetail>(this)] {
            if (PopupDungeonDetail* p = self.get())
                p->ClickEnter();
        });
    }
}

void PopupDungeonDetail::ClickEnter()
{
    ZUDungeonController* dungeons = ZUDungeonController::Find();
    PopupManager* pm = PopupManager::Instance();
    if (!dungeons || !pm)
        return;
    if (dungeons->GetTicketNum() >= 1) {
        // The controller takes stage and difficulty apart, not the combined index.
        dungeons->EnterDungeon(_numDungeon, _num, _currDifficulty);
        pm->CloseLastPopup();
        return;
    }
    const int price = ZUDungeonController::GetFullTicketPrice();
    pm->Show(POPUP::COMMON_DIAMOND, static_cast<uint32_t>(price),
             engine::Value(static_cast<int32_t>(PopupCommonDia::DESC::MAKE_DUNGEON_TICKET_FULL)), [price] {
                 // The price is captured by value, so the amount offered, paid and sent to the
                 // server stays the same. Neither callback touches this popup, so they don't
                 // depend on it still being there.
                 ZUDungeonController::BuyWithDia(price, [price] {
                     if (ZULambdaAPI* api = ZULambdaAPI::Instance())
                         api->CallFullDungeonTicket(price);
                 });
             });
}

/*
 * Shows what a won dungeon battle paid, read from the popup's parameter: the id picks the token,
 * the argument map carries the amounts.
 */
#include "modes/screens/PopupWinDungeon.h"

#include <string>

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "modes/ZUDungeonController.h"
#include "shell/PanelParam.h"
#include "shell/main/ZUSpriteProvider.h"

void PopupWinDungeon::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    const engine::Value& arg = param->GetParamObj();
    const ZUDouble* reward = arg["reward"].get_opaque<ZUDouble>();
    const ZUDouble* bonus = arg["bonus"].get_opaque<ZUDouble>();
    // All checks come before the first widget is touched, so a bad argument can't leave a new icon
    // beside an old amount.
    if (arg.kind() != engine::Value::Kind::Map || !reward || !bonus) {
        spdlog::error("PopupWinDungeon: the argument is not a reward and bonus: {}", arg.debug_string());
        return;
    }
    // One number serves as both sprite index and text key: token 12 takes entry 12 and the name
    // "token_12".
    const int token = static_cast<int>(param->GetParam());
    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find())
        ZUSpriteProvider::Apply(_ImgDungeonRewardToken.get(), icons->_iconTokens, token, "_iconTokens");
    if (engine::Text* amount = _txtDugeonReward.get())
        amount->set_text(ZUDungeonController::RewardText(*reward, *bonus));
    if (engine::Text* name = _txtDugeonRewardName.get())
        name->set_text(ZUDataManager::Instance().GetLocalizedString("token_" + std::to_string(token)));
}

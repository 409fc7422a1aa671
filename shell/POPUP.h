#pragma once
// Every popup of the game by number, with the resource path of its screen.
// The numbers are fixed (callers and the back key name them), and so are the
// paths, spelling included.
#include <cstdint>
#include <string_view>

enum class POPUP : int32_t {
    MINION_DETAIL = 0,
    RELIC_DETAIL = 1,
    REBIRTH = 2,
    MAGIC_UNLOCK = 3,
    MAGIC_SELECT = 4,
    MAGIC_RELEASE = 5,
    ITEM_PURCHASE = 6,
    COMMON = 7,
    OPTION = 8,
    MINION_REVOLUTION = 9,
    MINION_REV_CHANGE = 10,
    COMMON_DIAMOND = 11,
    SLOT_BUY = 12,
    RELIC_REVOLUTION = 13,
    RELIC_REV_CHANGE = 14,
    PVP_MATCH = 15,
    WIN_DUNGEON = 16,
    WIN_PVP = 17,
    DEFEATED = 18,
    MAGIC_LEVEL_LIST = 19,
    DUNGEON_DETAIL = 20,
    EXIT = 21,
    QUEST_DETAIL = 22,
    RELIC_SLOT_BUY = 23,
    RELIC_SLOT_CHANGE = 24,
    MAIL = 25,
    REPORT_OFFLINE_MARCH_GOLD = 26,
    REPORT_OFFLINE_MARCH = 27,
    REPORT_GOLD = 28,
    OPTION_INFO = 29,
    FX_PURCHASE = 30,
    FX_REV_MINION = 31,
    FX_REV_RELIC = 32,
    OPTION_COUPON = 33,
    NO_AD = 34,
    FX_MAGIC = 35,
    DEFEATED_PVP = 36,
    FX_DAILY_REWARD = 37,
    SAVE = 38,
    LOAD = 39,
    LOAD_COMPLETE = 40,
    COMMON_STRICT = 41,
    FX_RANDOM_BOX = 42,
    RANDOM_BOX_PURCHASE = 43,
    MINION_SPEC = 44,
    RELIC_SPEC = 45,
    SELL_MINION = 46,
    SELL_RELIC = 47,
    WITHDRAW_MINION = 48,
    LEV_REBIRTH = 49,
    FX_REBIRTH_BUFF = 50,
    MINOR_VERSION_UPDATE = 51,
    PRIVACY_POPUP = 52,
    MAIL_DEAIL = 53,
    OPTION_LANGUAGE = 54,
    CONFIRM_LANGUAGE = 55,
    BOOK_MINIONS = 56,
    BOOK_RELICS = 57,
    RELIC_REV_MATERIAL = 58,
    OLD_LEAGUE_TOP100 = 59,
    OLD_LEAGUE_TOP100_SHOW = 60,
    NOT_MATCHING_DEVICE = 61,
    MINION_REV_MATERIAL = 62,
    DAILY_QUEST = 63,
    FX_DAILY_QUEST = 64,
    LOGOUT_KAKAO = 65,
    FRIENDS_KAKAO = 66,
    INVITE_FRIENDS_KAKAO = 67,
    KAKAO_WAITING = 68,
    COMMON_WITH_STRING = 69,
    FREE_CHARGE = 70,
    FX_FREE_CHARGE = 71,
    LOGOUT_KAKAO_ANITIME = 72,
    LEAVE_KAKAO = 73,
    CHANGE_NAME = 74,
    FX_GET_MINION = 75,
    WAITING = 76,
    MAX = 77
};

namespace Popups {

constexpr int COUNT = static_cast<int>(POPUP::MAX);

// 0..76.
constexpr bool IsValid(POPUP popup)
{
    const auto n = static_cast<int32_t>(popup);
    return n >= 0 && n < COUNT;
}

// The screen resource of a valid popup; empty for anything else.
std::string_view ResourcePath(POPUP popup);
// The last segment of the resource path ("Common" for "UI/Popup/Common").
std::string_view RootName(POPUP popup);

} // namespace Popups

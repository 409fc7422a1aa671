/*
 * Maps popup numbers to resource paths by plain array indexing and derives a popup's root name
 * from its path. The order of the rows is therefore tied to the enum: two swapped rows open the
 * wrong screens without a compile error. The array is sized by Popups::COUNT, so a surplus row
 * fails to compile, but a missing one does not: it shifts the rows after it up by one and leaves
 * an empty path at the end. A new popup needs its number before MAX, MAX raised, and its row at
 * the same position.
 */
#include "shell/POPUP.h"

#include <array>

namespace {

// Indexed by POPUP value.
constexpr std::array<std::string_view, Popups::COUNT> kPaths = {
    "UI/Popup/Minion Detail",              // 0 MINION_DETAIL
    "UI/Popup/Relic Detail",               // 1 RELIC_DETAIL
    "UI/Popup/Rebirth",                    // 2 REBIRTH
    "UI/Popup/Magic Unlock",               // 3 MAGIC_UNLOCK
    "UI/Popup/Magic Select",               // 4 MAGIC_SELECT
    "UI/Popup/Magic Clear",                // 5 MAGIC_RELEASE
    "UI/Popup/Item Purchase",              // 6 ITEM_PURCHASE
    "UI/Popup/Common",                     // 7 COMMON
    "UI/Popup/Option",                     // 8 OPTION
    "UI/Popup/Minion Rev",                 // 9 MINION_REVOLUTION
    "UI/Popup/Minion Change",              // 10 MINION_REV_CHANGE
    "UI/Popup/CommonDia",                  // 11 COMMON_DIAMOND
    "UI/Popup/Slot Purchase",              // 12 SLOT_BUY
    "UI/Popup/Relic Rev",                  // 13 RELIC_REVOLUTION
    "UI/Popup/Relic Change",               // 14 RELIC_REV_CHANGE
    "UI/Popup/Pvp Detail",                 // 15 PVP_MATCH
    "UI/Popup/Result Win Dungeon",         // 16 WIN_DUNGEON
    "UI/Popup/Result Win Pvp",             // 17 WIN_PVP
    "UI/Popup/Result Lose",                // 18 DEFEATED
    "UI/Popup/Magic Level List",           // 19 MAGIC_LEVEL_LIST
    "UI/Popup/Dungeon Detail",             // 20 DUNGEON_DETAIL
    "UI/Popup/Exit",                       // 21 EXIT
    "UI/Popup/Quest Detail",               // 22 QUEST_DETAIL
    "UI/Popup/Relic Slot Purchase",        // 23 RELIC_SLOT_BUY
    "UI/Popup/Relic Slot Change",          // 24 RELIC_SLOT_CHANGE
    "UI/Popup/Mail Box",                   // 25 MAIL
    "UI/Popup/ReportOfflineMarchAndGold",  // 26 REPORT_OFFLINE_MARCH_GOLD
    "UI/Popup/ReportOfflineMarch",         // 27 REPORT_OFFLINE_MARCH
    "UI/Popup/ReportGold",                 // 28 REPORT_GOLD
    "UI/Popup/Option Info",                // 29 OPTION_INFO
    "UI/Fx/FxPurchaseAfter",               // 30 FX_PURCHASE
    "UI/Fx/FxRevMinion",                   // 31 FX_REV_MINION
    "UI/Fx/FxRevRelic",                    // 32 FX_REV_RELIC
    "UI/Popup/Option Coupon",              // 33 OPTION_COUPON
    "UI/Popup/Notice Ad",                  // 34 NO_AD
    "UI/Fx/FxMagic",                       // 35 FX_MAGIC
    "UI/Popup/Result Lose Pvp",            // 36 DEFEATED_PVP
    "UI/Fx/FxReward",                      // 37 FX_DAILY_REWARD
    "UI/Popup/Option Save",                // 38 SAVE
    "UI/Popup/Option Load",                // 39 LOAD
    "UI/Popup/ExitForGameLoad",            // 40 LOAD_COMPLETE
    "UI/Popup/Common Strict",              // 41 COMMON_STRICT
    "UI/Fx/FxGachaRelic",                  // 42 FX_RANDOM_BOX
    "UI/Popup/Gacha Purchase",             // 43 RANDOM_BOX_PURCHASE
    "UI/Popup/Minion Spec",                // 44 MINION_SPEC
    "UI/Popup/Relic Spec",                 // 45 RELIC_SPEC
    "UI/Popup/Minion Sell",                // 46 SELL_MINION
    "UI/Popup/Relic Sell",                 // 47 SELL_RELIC
    "UI/Popup/Minion Withdraw",            // 48 WITHDRAW_MINION
    "UI/Popup/RebirthLevel Detail",        // 49 LEV_REBIRTH
    "UI/Fx/FxRebirthBuff",                 // 50 FX_REBIRTH_BUFF
    "UI/Popup/MinorVersionUpdate",         // 51 MINOR_VERSION_UPDATE
    "UI/Popup/PrivacyPopup",               // 52 PRIVACY_POPUP
    "UI/Popup/Mail Detail",                // 53 MAIL_DEAIL
    "UI/Popup/Option Language",            // 54 OPTION_LANGUAGE
    "UI/Popup/ConfirmLanguage",            // 55 CONFIRM_LANGUAGE
    "UI/Popup/Minion Book",                // 56 BOOK_MINIONS
    "UI/Popup/Relic Book",                 // 57 BOOK_RELICS
    "UI/Popup/Relic Rev Material",         // 58 RELIC_REV_MATERIAL
    "UI/Popup/Old Top100",                 // 59 OLD_LEAGUE_TOP100
    "UI/Popup/Show Old Top100",            // 60 OLD_LEAGUE_TOP100_SHOW
    "UI/Popup/NotMatchingDevice",          // 61 NOT_MATCHING_DEVICE
    "UI/Popup/Minion Rev Material",        // 62 MINION_REV_MATERIAL
    "UI/Popup/Daily Quest",                // 63 DAILY_QUEST
    "UI/Fx/FxRewardDailyQuest",            // 64 FX_DAILY_QUEST
    "UI/Popup/ExitForLogoutKakao",         // 65 LOGOUT_KAKAO
    "UI/Popup/Kakao Friends",              // 66 FRIENDS_KAKAO
    "UI/Popup/Kakao Invite",               // 67 INVITE_FRIENDS_KAKAO
    "UI/Popup/KakaoWaiting",               // 68 KAKAO_WAITING
    "UI/Popup/CommonWithString",           // 69 COMMON_WITH_STRING
    "UI/Popup/FreeCharge",                 // 70 FREE_CHARGE
    "UI/Fx/FxFreeCharge",                  // 71 FX_FREE_CHARGE
    "UI/Popup/ExitForLogoutAnytime",       // 72 LOGOUT_KAKAO_ANITIME
    "UI/Popup/ExitLeaveKakao",             // 73 LEAVE_KAKAO
    "UI/Popup/ChangeName",                 // 74 CHANGE_NAME
    "UI/Fx/FxGetMinion",                   // 75 FX_GET_MINION
    "UI/Popup/Waiting",                    // 76 WAITING
};

} // namespace

namespace Popups {

// The result is a view of a string literal, so it stays valid for the whole run and callers may
// keep it without copying. PopupManager::CreatePopup passes it straight to the resource registry,
// so a changed spelling here asks the registry for a different resource.
std::string_view ResourcePath(POPUP popup)
{
    // The range check has to come before the cast: -1 turned into size_t becomes a huge index far
    // outside the table. MAX itself (77) is rejected too, as the last row is 76. A valid number
    // such as LOAD_COMPLETE (40) picks row 40, "UI/Popup/ExitForGameLoad".
    return IsValid(popup) ? kPaths[static_cast<size_t>(popup)] : std::string_view{};
}

// The name follows the path, not the enumerator, and the two can differ: MAGIC_RELEASE gives
// "Magic Clear" and LEAVE_KAKAO gives "ExitLeaveKakao". The folder is lost on the way, so
// FX_MAGIC, which lies under "UI/Fx", gives just "FxMagic".
std::string_view RootName(POPUP popup)
{
    const std::string_view path = ResourcePath(popup);
    // Searching from the end skips the inner folders: in "UI/Popup/Minion Detail" the last slash
    // is at index 8, so the name starts at index 9.
    const size_t slash = path.rfind('/');
    // An invalid popup has an empty path without a slash, so it comes back as an empty name and
    // not as an error. Otherwise the result is a part of the same literal, with the same lifetime.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace Popups

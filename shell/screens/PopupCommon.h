#pragma once
// The numbered message popup, shown as POPUP_COMMON and, on a second
// resource, as POPUP_COMMON_STRICT. The item id picks the buttons (TYPE), the
// integer argument the message (DESC): kind N shows the text of "uiPopup{N}".
//
// Every show binds the buttons anew from the layout: confirm runs the
// caller's action, or without one closes the popup; cancel shows only for
// YES_NO. So a notice never runs the action of an earlier question. With an
// action the confirm button does not close the popup: the action does.
#include <cstdint>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupCommon : public engine::Component, public IPopup {
public:
    enum class TYPE : int32_t { ONLY_CONFIRM = 0, YES_NO = 1, MAX = 2 };

    enum class DESC : int32_t {
        NOT_ENOUGH_DIA = 0,
        NOT_ENOUGH_MEDAL = 1,
        NOT_ENOUGH_MATERIAL = 2,
        NOT_SELECT_ANY_MAGIC = 3,
        NO_EMPTY_MINION_SLOT = 4,
        NO_EMPTY_RELIC_SLOT = 5,
        WILL_YOU_SEE_ADS_AND_REFRESH_SHOP = 6,
        FULL_DECK_MINION = 7,
        FULL_DECK_RELIC = 8,
        FULL_INVEN_MINION = 9,
        FULL_INVEN_RELIC = 10,
        WILL_YOU_SEE_ADS_AND_GET_DIA = 11,
        WILL_YOU_FINISH_PVP = 12,
        WILL_YOU_FINISH_DUNGION = 13,
        CONNECTLESS_NETWORK = 14,
        CONNECTLESS_NETWORK_BUT_PVP_VICTORY = 15,
        CANNOT_MATCH_PVP = 16,
        DONT_USE_0 = 17,
        DONT_USE_1 = 18,
        // 19 and 22..34 keep their numbers; nothing shows them.
        LOCK_RELIC_SLOT = 20,
        CLOSE_LEAGUE = 21,
        PVP_NOT_ALLOW_UNTIL_ONE_REBIRTH = 35,
        NOT_ALLOW_UNTIL_ONE_REBIRTH = 36,
        RELIC_NOT_ALLOW_UNTIL_ONE_REBIRTH = 37,
        MAGIC_NOT_ALLOW_UNTIL_ONE_REBIRTH = 38,
        NOT_ENOUGH_STAGE = 39,
        UNKNOWN_SERVER_ERROR = 40,
        NOT_ALLOW_SHOP_BEFORE_STAGE50 = 41,
        REALLY_SELL_MINION = 42,
        REALLY_SELL_RELIC = 43,
        YOU_OPEN_ALL_DUNGEON = 44,
        NOT_ALLOW_SHOP_DURING_BETA = 45,
        AWS_TIMEOUT = 46,
        AWS_UNKNOWN_ERROR = 47,
        NOT_AUTH_GOOGLE = 48,
        NOT_AUTH_IOS = 49,
        NOT_ALLOW_FUNC_UNTIL_STAGE50 = 50,
        REWARD_DIA_700 = 51,
        SAVE_ERROR_0 = 52,
        SAVE_ERROR_1 = 53,
        TOO_SHORT_LOAD_CODE = 54,
        NOT_EXIST_CODE = 55,
        ALREADY_USED_CODE = 56,
        ERROR_LOAD_CODE = 57,
        WAIT_FOR_OVERWRITE_DATA = 58,
        CLOSE_LEAGUE_YOU_CAN_PVP_BUT_NOT_RECORD = 59,
        REINFORCE_ZERO = 60,
        NOT_ENOUGH_HONOR = 61,
        DESC_GOLD_NUMBER = 62,
        FAIL_SAVE = 63,
        YOU_BLOCK = 64,
        SERVER_SYNC = 65,
        ARE_YOU_SURE = 66,
        MAX = 67
    };

    engine::Ref<engine::Button> _btnConfirm;
    engine::Ref<engine::Button> _btnCancel;
    engine::Ref<engine::Text> _desc;

    // Kind 17 shows the text of 14 here (it is a retired duplicate).
    void GoActive() override;
    void GoActive(PopupAction action) override;

    // The resource tree; `name` is the root's name ("Common" or "Common Strict").
    static engine::GameObject* Build(engine::GameObject* parent, const char* name);

    // The layout an item id stands for; an unknown id is logged and shows one
    // confirm button.
    static TYPE LayoutOf(uint32_t itemId, const char* popupName);
    // Binds confirm to `action` (none: close the top popup) and shows cancel
    // only for YES_NO. Shared with the free-text popup.
    static void BindButtons(engine::Button* confirm, engine::Button* cancel, TYPE layout, PopupAction action);

    // The message panel of the common popups under `root`: a text and the
    // confirm and cancel buttons, cancel closing the top popup. Shared with
    // the free-text popup.
    struct MessagePanel {
        engine::Text* desc = nullptr;
        engine::Button* confirm = nullptr;
        engine::Button* cancel = nullptr;
    };
    static MessagePanel BuildMessagePanel(engine::GameObject& root);

private:
    void Refresh(int32_t kind, PopupAction action);
};

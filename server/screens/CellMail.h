#pragma once
// One row of the mailbox: the mail's title and body (worded by its message
// type), its up to two rewards with their currency icons, a take button
// that greys once the mail is taken, and a button that opens the mail in
// full (POPUP_MAIL_DEAIL).
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "server/ZUMail.h"
#include "shell/main/DisableButton.h"

class CellMail : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellMail";

    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Text> _tVal0;
    engine::Ref<engine::Text> _tVal1;
    engine::Ref<engine::Image> _imgToken0;
    engine::Ref<engine::Image> _imgToken1;
    engine::Ref<engine::GameObject> _goToken0;
    engine::Ref<engine::GameObject> _goToken1;
    engine::Ref<engine::Button> _btnGet;
    engine::Ref<DisableButton> _disBtnGet;
    engine::Ref<engine::Button> _btnDetail;
    bool _isLoaded = false;

    // Shows `mailData` (a mail of the mail controller's list, which outlives
    // the cell's binding: the list is replaced only by a fetch, which
    // reloads the table) and binds the two buttons to it.
    void Reset(const ZUMail* mailData);
    // Shows the mail again (its taken state may have changed).
    void ResetDisplay();

    // Title and body as shown for a mail; `now` in Unix seconds.
    static std::string TitleFor(const ZUMail& mail, double now);
    static std::string DescFor(const ZUMail& mail);

private:
    void ShowReward(engine::GameObject* group, engine::Text* value, engine::Image* icon, TOKEN token, int amount);

    // The shown mail by id, looked up in the mail controller's list at use,
    // so a replaced list never leaves a dangling pointer.
    std::string _mailId;
    int _mailRow = -1;
    const ZUMail* Mail() const;
};

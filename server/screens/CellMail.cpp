/*
 * Draws one mailbox row and asks the server to take its mail. The row keeps no pointer to the
 * mail: Reset stores the id and the row number, and Mail looks the mail up again from these for
 * each redraw. Taking only sends a request; the mail is marked and paid when
 * ZUMailController::CheckDelMail is given its id.
 */
#include "server/screens/CellMail.h"

#include <cmath>

#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "data/ZUFormatter.h"
#include "engine/Text.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUMailController.h"
#include "shell/PopupManager.h"
#include "shell/RichText.h"
#include "shell/main/ZUSpriteProvider.h"
#include "state/ZULocalUser.h"

namespace {
std::string Localized(std::string_view key) { return ZUDataManager::Instance().GetLocalizedString(key); }
} // namespace

std::string CellMail::TitleFor(const ZUMail& mail, double now)
{
    switch (mail._typeMsg) {
    case ZUMail::TYPE_LEAGUE_REWARD:
        // _lver counts from 0 here, so 0 is shown as 1, and the widening keeps the + 1 from
        // overflowing. The weekly title below shows _lver as it is.
        return engine::text::format(Localized("uiLeagueMsgTitle"), static_cast<int64_t>(mail._lver) + 1);
    case ZUMail::TYPE_EVENT: {
        int64_t age = static_cast<int64_t>(std::floor(now)) - mail._createTime;
        // The creation time can be level with or ahead of the local clock; such an age becomes 1
        // rather than zero or negative.
        if (age <= 0)
            age = 1;
        const int32_t shown = static_cast<int32_t>(std::min<int64_t>(age, INT32_MAX));
        return engine::text::format("{0} ({1})", Localized("uiEventMsgTitle"), ZUFormatter::GetFormatedTimeDiff(shown));
    }
    case ZUMail::TYPE_WEEK_LEAGUE:
        return engine::text::format(Localized("uiWeekLeagueMsgTitle"), mail._lver);
    default:
        // Only this branch shows a title carried by the mail itself, so it is escaped; the others
        // are built from localized strings and numbers.
        return RichText::EscapeRichText(mail._title);
    }
}

std::string CellMail::DescFor(const ZUMail& mail)
{
    switch (mail._typeMsg) {
    case ZUMail::TYPE_LEAGUE_REWARD:
        return Localized("uiLeagueMsgDesc");
    case ZUMail::TYPE_EVENT:
        return Localized("uiEventMsgDesc");
    case ZUMail::TYPE_WEEK_LEAGUE:
        return Localized("uiWeekLeagueMsgDesc");
    default:
        return RichText::EscapeRichText(mail._desc);
    }
}

const ZUMail* CellMail::Mail() const
{
    const ZUMailController* controller = ZUMailController::Find();
    if (!controller || _mailRow < 0)
        return nullptr;
    const auto& mails = controller->Mails();
    // The list may have been cleared or loaded anew since Reset. A row past its end, or one now
    // holding another id, yields null instead of a wrong mail.
    if (static_cast<size_t>(_mailRow) >= mails.size() || mails[static_cast<size_t>(_mailRow)]._mailId != _mailId)
        return nullptr;
    return &mails[static_cast<size_t>(_mailRow)];
}

void CellMail::Reset(const ZUMail* mailData)
{
    if (!_isLoaded) {
        if (engine::Button* get = _btnGet.get())
            _disBtnGet = get->game_object().get<DisableButton>();
        _isLoaded = true;
    }
    _mailId = mailData ? mailData->_mailId : std::string();
    _mailRow = -1;
    if (const ZUMailController* controller = ZUMailController::Find()) {
        const auto& mails = controller->Mails();
        // Matched by address, not by id: mailData must point into the controller's own list. A
        // copy, or null, leaves the row at -1 and the display untouched.
        for (size_t i = 0; i < mails.size(); ++i)
            if (&mails[i] == mailData)
                _mailRow = static_cast<int>(i);
    }
    ResetDisplay();

    const std::string id = _mailId;
    if (engine::Button* get = _btnGet.get()) {
        get->on_click.remove_all();
        // The listener captures a copy of the id, so the click takes the mail that this Reset
        // bound.
        get->on_click.add(
            [id] {
                if (ZULambdaAPI* api = ZULambdaAPI::Instance())
                    api->CallStartTakeMail({id});
            },
            this);
    }
    if (engine::Button* detail = _btnDetail.get()) {
        detail->on_click.remove_all();
        detail->on_click.add(
            [this] {
                // Read from the labels at the click, so the popup repeats what the row shows.
                const std::string title = _tTitle ? _tTitle->text() : std::string();
                const std::string msg = _tDesc ? _tDesc->text() : std::string();
                if (PopupManager* pm = PopupManager::Instance())
                    pm->Show(POPUP::MAIL_DEAIL, 0, engine::Value(engine::ValueMap{{"title", title}, {"msg", msg}}));
            },
            this);
    }
}

void CellMail::ShowReward(engine::GameObject* group, engine::Text* value, engine::Image* icon, TOKEN token,
                          int amount)
{
    // CheckDelMail skips the same two cases when paying: no currency, or an amount of 0 or less.
    const bool shown = token != TOKEN::NONE && amount > 0;
    if (group)
        group->set_active(shown);
    if (!shown)
        return;
    if (value)
        value->set_text(engine::text::format("{0}", amount));
    if (const ZUSpriteProvider* icons = ZUSpriteProvider::Find())
        ZUSpriteProvider::Apply(icon, icons->_iconTokens, static_cast<int>(token), "_iconTokens");
}

void CellMail::ResetDisplay()
{
    const ZUMail* mail = Mail();
    if (!mail)
        return;
    if (engine::Text* t = _tTitle.get())
        t->set_text(TitleFor(*mail, Formula::GetUnixTimeStampUTC()));
    if (engine::Text* t = _tDesc.get())
        t->set_text(DescFor(*mail));
    ShowReward(_goToken1.get(), _tVal1.get(), _imgToken1.get(), mail->_tokenReward1, mail->_valReward1);
    ShowReward(_goToken0.get(), _tVal0.get(), _imgToken0.get(), mail->_tokenReward0, mail->_valReward0);
    // A taken mail stays listed with its button off; the plain button is used when the row has no
    // DisableButton.
    if (DisableButton* dis = _disBtnGet.get())
        dis->Interactable(!mail->_isDeleted);
    else if (engine::Button* get = _btnGet.get())
        get->set_interactable(!mail->_isDeleted);
}

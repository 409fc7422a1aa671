/*
 * Opens a mail to the support address with the device model, app version, user id and name already
 * in the body. The confirm button leads to SendEmail, which checks the address, has MailUrl build
 * the link and checks the result before opening it.
 */
#include "shell/options/PopupPrivacyMail.h"

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Text.h"
#include "shell/PopupManager.h"
#include "shell/options/OptionSettings.h"
#include "state/ZULocalUser.h"

void PopupPrivacyMail::GoActive()
{
    if (!_btnConfirm)
        return;
    _btnConfirm->on_click.remove_all();
    _btnConfirm->on_click.add(
        [this] {
            // The popup is closed afterwards whether or not a mail could be opened.
            SendEmail();
            if (PopupManager* pm = PopupManager::Instance())
                pm->CloseLastPopup();
        },
        this);
}

std::string PopupPrivacyMail::MyEscapeURL(std::string_view text) { return engine::text::escape_url(text); }

std::string PopupPrivacyMail::MailUrl(const std::string& supportMail)
{
    const engine::Application& application = engine::app().application();
    const ZULocalUser& user = ZULocalUser::Instance();
    // Subject and body are escaped before they are joined: an "&" in a user name would otherwise
    // end the body and start another field. The address goes in as it is, which is why SendEmail
    // checks it first.
    const std::string subject = MyEscapeURL(MAIL_SUBJECT);
    const std::string body = MyEscapeURL(engine::text::format("{0}, {1}, {2}, {3} ", application.model(),
                                                              application.version(), user.GetUserId(),
                                                              user.GetUserName()));
    return "mailto:" + supportMail + "?subject=" + subject + "&body=" + body;
}

void PopupPrivacyMail::SendEmail()
{
    const std::string& supportMail = OptionSettings::Current().supportMail;
    // The address is a setting: it must not add headers or recipients.
    if (!OptionSettings::IsPlainMailAddress(supportMail)) {
        spdlog::warn("PopupPrivacyMail: the support address setting is not a plain mail address; no mail opened");
        return;
    }
    const std::string url = MailUrl(supportMail);
    if (OptionSettings::IsOpenableUrl(url))
        engine::app().application().open_url(url);
}

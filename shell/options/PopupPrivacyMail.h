#pragma once
// POPUP_PRIVACY_POPUP: the contact mail. Confirming opens a mail to the
// support address (a setting) with the device model, app version, user id
// and nickname in its body, then closes the popup.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "shell/IPopup.h"

class PopupPrivacyMail : public engine::Component, public IPopup {
public:
    static constexpr const char* MAIL_SUBJECT = "(Moravel for kakao) 문의 메일";

    engine::Ref<engine::Button> _btnConfirm;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    // Opens the mail app; nothing when the support address is not a plain
    // mail address.
    void SendEmail();
    // UTF-8 percent-encoding with blanks as "%20".
    static std::string MyEscapeURL(std::string_view text);
    // The "mailto:" address SendEmail opens.
    static std::string MailUrl(const std::string& supportMail);
};

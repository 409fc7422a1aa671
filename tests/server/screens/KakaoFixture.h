#pragma once
// The options fixture's main scene with the Kakao screens and, on demand, the
// messenger client stand-in holding the friends a test gives it.
#include "shell/options/OptionsFixture.h"

#include <string>

#include "engine/ui/Text.h"
#include "platform/KakaoClient.h"
#include "server/ZUKakaoClient.h"
#include "server/screens/KakaoScreens.h"
#include "shell/screens/PopupCommonWithString.h"

namespace kakao_test {

class KakaoFixture : public options_test::OptionsFixture {
protected:
    void SetUp() override
    {
        OptionsFixture::SetUp();
        KakaoScreens::Register(H().app().resources());
    }

    // The messenger client, logged in with `fileText`'s friends.
    ZUKakaoClient& Client(const std::string& fileText)
    {
        auto client = platform::KakaoClient::FromText(fileText);
        EXPECT_TRUE(client.has_value());
        ZUKakaoClient& bridge = engine::create_object("KakaoManager").add_component<ZUKakaoClient>();
        bridge.SetClient(client.value_or(platform::KakaoClient{}));
        return bridge;
    }

    // The text of the shown free-text popup, or "<not shown>".
    std::string ShownText()
    {
        if (!Shown(POPUP::COMMON_WITH_STRING))
            return "<not shown>";
        return Popups().FindShowedPopup(POPUP::COMMON_WITH_STRING)->get<PopupCommonWithString>()->_desc->text();
    }
    uint32_t ShownLayout(POPUP popup)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        return obj ? obj->get<PanelParam>()->GetParam() : 0xffffffffu;
    }
};

} // namespace kakao_test

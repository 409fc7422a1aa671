#pragma once
// Shown by the messenger's login when the account signed in on the device is
// not the one stored with the local data. Going ahead empties the whole
// preference store first, then stores the new account and hands the login
// back to its caller ("NextCompleteLogin"); Response_Logout shows the quit
// notice and quits 1.8 s later.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PopupUnMatchKakaoId : public engine::Component {
public:
    static constexpr double QUIT_SECONDS = 1.8;
    static constexpr const char* TEXT_DESC =
        "예전 카톡명[<color=#D99841FF>{0}</color>]의 데이터를 무시하고, 새로운 카톡명[<color=#D99841FF>{1}</color>]으로 "
        "게임을 시작";

    engine::Ref<engine::Button> _btnGoAhead;
    engine::Ref<engine::Button> _btnCancel;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::GameObject> _goExit;
    engine::Ref<engine::GameObject> _callbackGO;

    void GoActive(engine::GameObject* callbackGO, const std::string& kid, const std::string& kname,
                  const std::string& kPreName);
    void ClickGoAhead();
    void Response_Logout();

private:
    std::string _kid;
    std::string _kname;
};

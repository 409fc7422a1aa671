#pragma once
// One row of the friends list: the friend's name and picture, and either the
// present button or the mark that a present was sent (no second present
// within a day). The sending itself belongs to the messenger client.
#include <memory>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "server/ZUKakaoFriend.h"

class CellKakaoFriend : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellKakaoFriend";
    static constexpr const char* TEXT_WAIT = "아직 선물을 보낸지 하루가 지나지 않았습니다.";

    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Image> _img;
    engine::Ref<engine::Button> _btnSend;
    engine::Ref<engine::Image> _imgDis;
    std::shared_ptr<ZUKakaoFriend> _kakaoFriend;
    bool _isLoaded = false;

    // A friend whose present wait is over is cleared (and the game saved).
    void Reset(std::shared_ptr<ZUKakaoFriend> kakaoFriend);
    void ResetPresentState();
    void ClickPresent();

protected:
    void start() override { LoadPicture(); }
    void on_enable() override { LoadPicture(); }

private:
    void ResetDisplay();
    void LoadPicture();
};

#pragma once
// The battle button of a slotted magic. Off while the magic cools down: grey
// cover filled with the remaining share and the time left as text. On when
// it is ready: pressable, with a white flash that fades over TIME_OPENING.
// A tap casts through the magic controller unless the player's magic is
// silenced. The silence mark is shown and hidden independently of both.
// The opponent's buttons in PVP use SetNoInteractableOn instead and are
// never pressable.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "weapons/IMagicButton.h"

class BtnMagic : public engine::Component, public IMagicButton {
public:
    static constexpr float TIME_OPENING = 0.5f;
    static constexpr engine::Color FLASH{1.0f, 1.0f, 1.0f, 0.9f};

    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Image> _imgOrigin;
    engine::Ref<engine::Image> _imgWhite;
    engine::Ref<engine::Image> _imgGray;
    engine::Ref<engine::Text> _TTime;
    engine::Ref<engine::Animator> _aniSilent;
    engine::Ref<engine::GameObject> _goSilent;

    // Binds the button to a magic: its icon on the icon and the cover, the
    // flash stopped, the silence mark hidden, the cast handler as the only
    // click listener.
    void Init(int index) override;
    void SetOn(bool isOn) override;
    void SetNoInteractableOn(bool isOn);
    // Cover fill = per; text = remainTime as "MM:SS" or "H:MM:SS".
    void SetTimer(int remainTime, float per) override;
    void AniFxSilent() override;
    void disActiveSilent() override;
    // Opaque white flash at once.
    void UndoWhite();
    int GetIndex() const override { return _index; }
    bool IsOpening() const { return _isOpening; }

protected:
    void update() override;

private:
    void ClickCast();
    void StartFlash();

    int _index = -1;
    bool _isOpening = false;
    float _elapsedTime = 0.0f;
};

#pragma once
// What the magic controller asks of a battle button of a slotted magic
// (BtnMagic implements it). The controller shows or hides the button's object
// and places it in the button bar by its rectangle anchors.
class IMagicButton {
public:
    virtual ~IMagicButton() = default;

    // Binds the button to a magic; its tap casts it.
    virtual void Init(int index) = 0;
    // True: ready and clickable. False: cooling down.
    virtual void SetOn(bool isOn) = 0;
    // Remaining whole seconds and the remaining share of the cooldown.
    virtual void SetTimer(int remainTime, float per) = 0;
    // Shows and hides the silence mark.
    virtual void AniFxSilent() = 0;
    virtual void disActiveSilent() = 0;
    virtual int GetIndex() const = 0;
};

#pragma once
// The offer wall as the main screen sees it: the offer-wall service's handler
// implements it on its scene object; the main screen finds it when pressed
// (engine::find_first<IOfferWall>()). Without one, the button does nothing.
class IOfferWall {
public:
    virtual ~IOfferWall() = default;
    virtual void ShowOfferWallTapJoy() = 0;
};

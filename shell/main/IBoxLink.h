#pragma once
// What the battle asks of the treasure-box controller (BoxController
// implements it). It lives on a child object of "ZUGameController" (put there
// by its folder's Register function through registry.Controllers().Add); the
// battle finds it with get_in_children and falls back to BoxLinkRecorder with
// a warning. See IDeckLink.h.
#include <string>
#include <vector>

#include "data/Vector2.h"
#include "engine/Objects.h"

class IBoxLink {
public:
    virtual ~IBoxLink() = default;

    virtual void Init() = 0;
    // Places this battle's box at one of the map's "x,y" places, or none.
    virtual void ResetBoxPos(const std::vector<std::string>& boxposList) = 0;
    // A tap at a world point of the battle map.
    virtual void CheckClickBox(Vector2 pos) = 0;

    // The scene's one, or null.
    static IBoxLink* Find() { return engine::find_first<IBoxLink>(); }
};

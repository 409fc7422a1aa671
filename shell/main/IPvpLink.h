#pragma once
// What the main screen asks of the PVP controller (ZUPVPController
// implements it on its scene object): the league standing from the server.
// Found when needed; without one the header shows ground and rating 0.
#include "engine/Objects.h"

class IPvpLink {
public:
    virtual ~IPvpLink() = default;

    // True once ground and rating have come from the server.
    virtual bool IsSetPvpInfo() const = 0;
    virtual int GetPvpGround() const = 0;
    virtual int GetPvpRating() const = 0;

    // The scene's one, or null.
    static IPvpLink* Find() { return engine::find_first<IPvpLink>(); }
};

#pragma once
// IReuserParticle: the pool a trail particle goes back to when it has faded.
class ZUParticle;

class IReuserParticle {
public:
    virtual ~IReuserParticle() = default;

    // Deactivates the particle and pools it again.
    virtual void TrashParticle(ZUParticle* particle) = 0;
};

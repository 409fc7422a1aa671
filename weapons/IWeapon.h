#pragma once
// IWeapon: the owner a pooled weapon hands itself back to when it is done
// (minions, towers and boss portals by skill index; volley weapons for their
// sub-arrows). Owners are components, so weapons keep them by weak handle.
class ZUWeapon;

class IWeapon {
public:
    virtual ~IWeapon() = default;

    // Takes the weapon back into the owner's pool (deactivating it).
    virtual void TrashRangeWeapon(ZUWeapon* range) = 0;
};

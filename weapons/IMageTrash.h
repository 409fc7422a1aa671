#pragma once
// IMageTrash: the owner of shot visuals (a zone or the mage rain), which
// takes a finished shot back into its pool.
class ZUMageShot;

class IMageTrash {
public:
    virtual ~IMageTrash() = default;
    // A shot that is already back (hidden) is ignored.
    virtual void TrashRange(ZUMageShot* shot) = 0;
};

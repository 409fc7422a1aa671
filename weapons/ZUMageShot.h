#pragma once
// ZUMageShot: one shot visual of a zone or the mage rain. Shot() plays its
// "shot" animation and 1.6 s later the shot hands itself back.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/IMageTrash.h"
#include "weapons/IWeaponHost.h"

class ZUMageShot : public engine::Component {
public:
    static constexpr const char* TRIGGER_SHOT = "shot";
    static constexpr float SHOW_TIME = 1.6f;

    void Init(IMageTrash* trasher, IWeaponHost* host);
    void Shot();
    void DelayTrash();

    const engine::MethodTable* method_table() const override;

private:
    // The owner is a component of a parent object; it outlives its shots.
    IMageTrash* _trasher = nullptr;
    engine::Ref<IWeaponHost> m_gc;
};

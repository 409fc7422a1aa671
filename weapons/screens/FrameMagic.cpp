/*
 * Creates magic frames and sets their icon and click action. CreateIn builds the frame under a
 * panel, and Reset then chooses what it shows.
 */
#include "weapons/screens/FrameMagic.h"

#include "engine/App.h"
#include "engine/RectData.h"
#include "engine/ResourceRegistry.h"
#include "shell/main/ZUSpriteProvider.h"

void FrameMagic::Reset(int index, bool isOn, std::function<void()> ua)
{
    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find())
        ZUSpriteProvider::Apply(_imgMagic.get(), isOn ? icons->_iconMagic : icons->_iconMagicDisable, index,
                                isOn ? "_iconMagic" : "_iconMagicDisable");
    engine::Button* btn = _btn.get();
    // The icon is already applied here, so a frame without a button still shows its magic.
    if (!btn)
        return;
    if (!ua) {
        btn->set_interactable(false);
        return;
    }
    btn->on_click.remove_all();
    btn->on_click.add(std::move(ua), this);
}

FrameMagic* FrameMagic::CreateIn(engine::GameObject* panel)
{
    if (!panel)
        return nullptr;
    engine::GameObject* made = engine::app().resources().instantiate(RESOURCE, panel);
    if (!made)
        return nullptr;
    // With zero offsets the anchors alone give the size: a panel 150 units wide gets a frame of
    // 0.8 * 150 = 120.
    engine::RectData& rect = made->rect();
    rect.anchor_min = {0.1f, 0.1f};
    rect.anchor_max = {0.9f, 0.9f};
    rect.offset_min = {0.0f, 0.0f};
    rect.offset_max = {0.0f, 0.0f};
    return made->get<FrameMagic>();
}

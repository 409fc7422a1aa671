#pragma once
// The registry and navigator of every popup of the scene, one component on a
// scene object of the main scene.
//
// A popup is named by its POPUP number and made from its resource on first
// show, then cached for reuse: closing only deactivates it, so every show
// runs the screen's GoActive, which resets what it needs. Shown popups sit on
// a navigation stack (top = last) and on the popup layer, the newest drawn in
// front; the layer is active while a popup is on the stack. Showing a popup
// that is already on the stack replaces its parameters and draws it in front
// but keeps its place in the stack.
//
// The network-wait overlay sits on a layer of its own: it is not a popup, not
// on the stack, and neither the back key nor CloseLastPopup closes it.
//
// The cache and the stack hold weak handles: a popup object destroyed by
// someone else drops out of the stack and is made anew on its next show.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Value.h"
#include "shell/IPopup.h"
#include "shell/POPUP.h"

class PopupManager : public engine::Component {
public:
    // The scene's manager: the cached one while it lives, else the first on
    // an active object. None: an error is logged and null returned.
    static PopupManager* Instance();

    // Scene set-up: a UI root gets the popup layer "Popups" and the overlay
    // layer "Overlay" (in front), and an object "PopupManager" with the
    // manager bound to both.
    static PopupManager& Create(engine::GameObject& uiRoot);
    // The two layers "set in the scene".
    void SetLayers(engine::GameObject* popupLayer, engine::GameObject* overlayLayer);
    engine::GameObject* GetPopupLayer() const { return _popupGO.get(); }
    engine::GameObject* GetOverlayLayer() const { return _canvusGO.get(); }

    // Shows a popup with an item id and an argument; with an action its
    // screen binds it to one of its buttons. A number outside 0..76, or a
    // resource that builds nothing, is logged and changes nothing.
    void Show(POPUP popupIndex, uint32_t itemId, engine::Value index, PopupAction action = {});
    // Closes the top popup; on an empty stack only the layer is deactivated.
    // Closing the exit popup this way hides the banner ad.
    void CloseLastPopup();
    // Closes that popup wherever it stands in the stack.
    void ClosePopupIfAlive(POPUP popupIndex);
    // A popup is on the stack.
    bool IsPopup();
    // The top of the stack, or null.
    engine::GameObject* GetLastPopup();
    // The popup's object while it is on the stack, else null.
    engine::GameObject* FindShowedPopup(POPUP popupIndex);
    // Popup objects on the stack, bottom first (tests and tools).
    std::vector<engine::GameObject*> GetStack();

    // The network-wait overlay, made on first use.
    void ShowNetLoading();
    void CloseNetLoading();
    engine::GameObject* GetNetLoading() const { return _netLoading.get(); }

protected:
    void on_destroy() override;

private:
    engine::GameObject* CreatePopup(POPUP popupIndex);
    void PruneStack();
    bool OnStack(const engine::GameObject* obj) const;
    void HideBannerAd();

    static engine::Ref<PopupManager> _popupManager;

    engine::Ref<engine::GameObject> _popupGO;
    engine::Ref<engine::GameObject> _canvusGO;
    std::map<POPUP, engine::Ref<engine::GameObject>> _popupHolder;
    std::vector<engine::Ref<engine::GameObject>> _naviList;
    engine::Ref<engine::GameObject> _netLoading;
    engine::Ref<engine::GameObject> _goExit;
};

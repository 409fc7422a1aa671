/*
 * Caches created popups by number and keeps the open ones on a stack whose last entry is the top.
 * Show takes a popup from the cache or instantiates it, fills its PanelParam, activates and
 * refreshes it, and puts it on the stack. Closing deactivates the object and takes it off the
 * stack, so the next Show can reuse it. The popup layer is switched off when the stack runs empty.
 * The loading overlay has a layer of its own and never enters the stack. SetLayers must come
 * before the first Show, as it does in Create.
 */
#include "shell/PopupManager.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "shell/IBannerAd.h"
#include "shell/PanelParam.h"

engine::Ref<PopupManager> PopupManager::_popupManager;

namespace {

constexpr const char* kNetLoadingPath = "UI/Popup/NetLoading";

} // namespace

PopupManager* PopupManager::Instance()
{
    // The handle turns null once its manager is destroyed, so the next call searches the scene
    // again.
    if (PopupManager* pm = _popupManager.get())
        return pm;
    PopupManager* found = engine::find_first<PopupManager>();
    if (!found) {
        spdlog::error("one active PopupManager is needed in the scene");
        return nullptr;
    }
    _popupManager = found;
    return found;
}

PopupManager& PopupManager::Create(engine::GameObject& uiRoot)
{
    engine::GameObject& popups = engine::create_object("Popups", &uiRoot);
    popups.rect().stretch();
    // Starts hidden; the first Show switches it on.
    popups.set_active(false);
    engine::GameObject& overlay = engine::create_object("Overlay", &uiRoot);
    overlay.rect().stretch();
    engine::GameObject& holder = engine::create_object("PopupManager", &uiRoot);
    PopupManager& pm = holder.add_component<PopupManager>();
    pm.SetLayers(&popups, &overlay);
    return pm;
}

void PopupManager::SetLayers(engine::GameObject* popupLayer, engine::GameObject* overlayLayer)
{
    _popupGO = popupLayer;
    _canvusGO = overlayLayer;
}

void PopupManager::on_destroy()
{
    // Another manager may already be cached, and that one must stay.
    if (_popupManager.get() == this)
        _popupManager.reset();
}

void PopupManager::PruneStack()
{
    // Popups can be destroyed without being closed here; dropping their entries keeps the last
    // entry a live object.
    std::erase_if(_naviList, [](const engine::Ref<engine::GameObject>& r) { return !r.alive(); });
}

bool PopupManager::OnStack(const engine::GameObject* obj) const
{
    // Null is refused first, because a dead entry also yields null and would match it.
    return obj && std::any_of(_naviList.begin(), _naviList.end(),
                              [obj](const engine::Ref<engine::GameObject>& r) { return r.get() == obj; });
}

engine::GameObject* PopupManager::CreatePopup(POPUP popupIndex)
{
    const std::string_view path = Popups::ResourcePath(popupIndex);
    engine::GameObject* obj = engine::app().resources().instantiate(path);
    if (!obj)
        return nullptr; // the registry logged it
    // Remembered so that CloseLastPopup can tell when the banner has to go.
    if (popupIndex == POPUP::EXIT)
        _goExit = obj;
    obj->set_parent(_popupGO.get(), true);
    obj->rect().stretch();
    _popupHolder[popupIndex] = obj;
    return obj;
}

void PopupManager::Show(POPUP popupIndex, uint32_t itemId, engine::Value index, PopupAction action)
{
    // An unknown number must not touch the layer or the stack.
    if (!Popups::IsValid(popupIndex)) {
        spdlog::error("PopupManager::Show: no popup {}", static_cast<int32_t>(popupIndex));
        return;
    }
    engine::GameObject* layer = _popupGO.get();
    if (!layer) {
        spdlog::error("PopupManager::Show: the popup layer is not set");
        return;
    }
    // Must precede the refresh: a popup under an inactive layer would not be active in the scene
    // when GoActive runs.
    layer->set_active(true);

    engine::GameObject* obj = nullptr;
    // A cached popup that was destroyed yields null here and is created anew below.
    if (auto it = _popupHolder.find(popupIndex); it != _popupHolder.end())
        obj = it->second.get();
    if (!obj)
        obj = CreatePopup(popupIndex);
    if (!obj) {
        // The layer was switched on above; it goes off again unless another popup is still open.
        PruneStack();
        if (_naviList.empty())
            layer->set_active(false);
        return;
    }

    // Written before activation and GoActive, so the screen does not refresh from the previous
    // show's values.
    if (PanelParam* param = obj->get<PanelParam>())
        param->SetParam(itemId, std::move(index));
    else
        spdlog::error("popup {} has no PanelParam", obj->path());

    obj->set_active(true);
    obj->set_as_last_sibling();

    if (IPopup* popup = obj->get<IPopup>()) {
        if (action)
            popup->GoActive(std::move(action));
        else
            popup->GoActive();
    } else {
        spdlog::error("popup {} has no screen component", obj->path());
    }

    PruneStack();
    for (const auto& entry : _naviList)
        if (entry.get() == obj)
            spdlog::warn("pushedGo: {} _naviList.count: {}", obj->path(), _naviList.size());
    // An object is on the stack at most once, so one close takes it off. Showing A again while A
    // and B are open leaves the order A, B.
    if (!OnStack(obj))
        _naviList.emplace_back(obj);
}

void PopupManager::HideBannerAd()
{
    if (IBannerAd* ad = engine::find_first<IBannerAd>())
        ad->HideBanner();
}

void PopupManager::CloseLastPopup()
{
    if (!_naviList.empty()) {
        engine::GameObject* top = _naviList.back().get();
        if (top) {
            if (top == _goExit.get())
                HideBannerAd();
            top->set_active(false);
        }
        // A destroyed top is popped too, with nothing to deactivate. If the stack is A, a dead B,
        // and C, closing C also drops B, and the layer stays on for A.
        _naviList.pop_back();
        PruneStack();
        if (!_naviList.empty())
            return;
    }
    // Also reached when the stack was empty from the start, so the layer ends up off either way.
    if (engine::GameObject* layer = _popupGO.get())
        layer->set_active(false);
}

void PopupManager::ClosePopupIfAlive(POPUP popupIndex)
{
    PruneStack();
    auto it = _popupHolder.find(popupIndex);
    if (_naviList.empty() || it == _popupHolder.end())
        return;
    engine::GameObject* obj = it->second.get();
    if (!obj)
        return;
    obj->set_active(false);
    // Works at any depth: with A, B, C open, closing B leaves A, C and C on top.
    std::erase_if(_naviList, [obj](const engine::Ref<engine::GameObject>& r) { return r.get() == obj; });
    if (_naviList.empty())
        if (engine::GameObject* layer = _popupGO.get())
            layer->set_active(false);
}

bool PopupManager::IsPopup()
{
    PruneStack();
    return !_naviList.empty();
}

engine::GameObject* PopupManager::GetLastPopup()
{
    PruneStack();
    return _naviList.empty() ? nullptr : _naviList.back().get();
}

engine::GameObject* PopupManager::FindShowedPopup(POPUP popupIndex)
{
    auto it = _popupHolder.find(popupIndex);
    if (it == _popupHolder.end())
        return nullptr;
    engine::GameObject* obj = it->second.get();
    // A closed popup stays in the cache, so only the stack tells whether it is open.
    return OnStack(obj) ? obj : nullptr;
}

std::vector<engine::GameObject*> PopupManager::GetStack()
{
    // Pruned first, so no pointer in the result is null; the order runs from the bottom popup to
    // the top one.
    PruneStack();
    std::vector<engine::GameObject*> out;
    for (const auto& entry : _naviList)
        out.push_back(entry.get());
    return out;
}

void PopupManager::ShowNetLoading()
{
    // Created on first use, then kept and only switched on and off.
    engine::GameObject* overlay = _netLoading.get();
    if (!overlay) {
        engine::GameObject* layer = _canvusGO.get();
        if (!layer) {
            spdlog::error("PopupManager::ShowNetLoading: the overlay layer is not set");
            return;
        }
        overlay = engine::app().resources().instantiate(kNetLoadingPath, layer);
        if (!overlay)
            return;
        overlay->set_local_scale({1.0f, 1.0f, 1.0f});
        overlay->rect().stretch();
        _netLoading = overlay;
    }
    overlay->set_active(true);
}

void PopupManager::CloseNetLoading()
{
    // Shows are not counted: one close hides the overlay however many calls asked for it.
    if (engine::GameObject* overlay = _netLoading.get())
        overlay->set_active(false);
}

/*
 * Turns button clicks into page changes: a click looks up the loader stored by Init and hands it
 * to the page's own Next or Prev, or does nothing when that loader is gone.
 */
#include "shell/intro/ZUIntroPage.h"

#include "shell/ZUSceneLoader.h"

void ZUIntroPage::Init(ZUSceneLoader* sl)
{
    _sceneLoader = sl;
    if (engine::Button* next = _btnNext.get()) {
        next->on_click.remove_all();
        next->on_click.add(
            [this] {
                if (ZUSceneLoader* loader = _sceneLoader.get())
                    Next(*loader);
            },
            this);
    }
    // A page without a previous page leaves a wired _btnPrev untouched, old handlers included.
    if (!HasPrev())
        return;
    if (engine::Button* prev = _btnPrev.get()) {
        prev->on_click.remove_all();
        prev->on_click.add(
            [this] {
                if (ZUSceneLoader* loader = _sceneLoader.get())
                    Prev(*loader);
            },
            this);
    }
}

ZUSceneLoader* ZUIntroPage::GetSceneLoader() const { return _sceneLoader.get(); }

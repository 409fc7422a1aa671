#pragma once
// The page switching of the minion and relic detail popups: a first toggle
// for the first pages, a second for the revolution page. Shown again, a
// popup is back on its first pages.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Toggle.h"

namespace DetailTabs {

struct Pages {
    engine::Ref<engine::Toggle> first;
    engine::Ref<engine::Toggle> second;
    std::vector<engine::Ref<engine::GameObject>> firstPages;
    engine::Ref<engine::GameObject> secondPage;
};

// The first pages shown, the second hidden, the first toggle on.
void ShowFirst(const Pages& pages);
// The second page shown, the first pages hidden.
void ShowSecond(const Pages& pages);
// Each toggle, turned on, shows its pages (the Pages are read at that time).
void Bind(engine::Toggle& first, engine::Toggle& second, std::function<Pages()> pagesOf);

} // namespace DetailTabs

/*
 * Switches a detail popup between its first pages and its second page when one of two toggles
 * turns on. Bind keeps a function rather than the pages, so pages handed over after binding are
 * still found.
 */
#include "collection/screens/DetailTabs.h"

namespace DetailTabs {

namespace {

void SetPages(const Pages& pages, bool first)
{
    for (const auto& page : pages.firstPages)
        if (engine::GameObject* obj = page.get())
            obj->set_active(first);
    if (engine::GameObject* obj = pages.secondPage.get())
        obj->set_active(!first);
}

} // namespace

void ShowFirst(const Pages& pages)
{
    SetPages(pages, true);
    if (engine::Toggle* t = pages.first.get())
        t->set_is_on(true);
    if (engine::Toggle* t = pages.second.get())
        t->set_is_on(false);
}

void ShowSecond(const Pages& pages) { SetPages(pages, false); }

void Bind(engine::Toggle& first, engine::Toggle& second, std::function<Pages()> pagesOf)
{
    // The toggle being turned off also raises this event; it is ignored, because the toggle turned
    // on does the whole switch.
    first.on_value_changed.add([pagesOf](bool on) {
        if (on)
            ShowFirst(pagesOf());
    });
    second.on_value_changed.add([pagesOf](bool on) {
        if (on)
            ShowSecond(pagesOf());
    });
}

} // namespace DetailTabs

#pragma once
// The layouts the minion and relic tabs give their look-alike popups: the
// detail popup's frame, the revolution confirmation, the material choice,
// the "how to get" recipe and the book. Each builds the popup's root for
// its POPUP number with the popup component P, whose holders and texts
// carry the same names in both tabs.
#include <string>

#include "collection/screens/MinionBuildParts.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "collection/screens/DetailTabs.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/POPUP.h"
#include "shell/screens/ScreenParts.h"

namespace CollectionPopupLayouts {

// A token icon with an amount ("Num") beside it.
engine::Text& Amount(std::string name, engine::GameObject& parent, engine::Vec2 position, const char* icon,
                     float width = 200.0f);
inline constexpr const char* ICON_DIAMOND = "icon/token_2";
engine::Text& LeftLabel(std::string name, engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size,
                        float font);
// A page toggle of a detail popup, captioned with the key's text.
engine::Toggle& TabToggle(std::string name, engine::GameObject& parent, engine::Vec2 position,
                          engine::ToggleGroup& group, const char* key);

template <class P, class Close, class Tabs>
struct DetailParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    P* popup = nullptr;
    Close* close = nullptr;
    Tabs* tabs = nullptr;
    engine::Toggle* first = nullptr;
    engine::Toggle* rev = nullptr;
    engine::Button* howToGet = nullptr;
};

// A detail popup's frame: the popup component P, the closing component
// Close with the backdrop and "BtnClose", the "Tabs" with "ToggleInit" and
// "ToggleRev" switching the pages of Tabs (its Pages()), "BtnHowToGet".
// The caller builds the pages and hands them to the tabs.
template <class P, class Close, class Tabs>
DetailParts<P, Close, Tabs> DetailFrame(POPUP popup, engine::GameObject* parent)
{
    using ScreenParts::Localized;
    DetailParts<P, Close, Tabs> parts;
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = ScreenParts::PopupFrame(popup, parent, {600.0f, 1000.0f}, panel);
    parts.root = &root;
    parts.panel = panel;
    parts.popup = &root.add_component<P>();
    // The panel takes its own touches: only the backdrop around it closes.
    panel->add_component<engine::Button>().set_transition(engine::ButtonTransition::None);
    parts.close = &root.add_component<Close>();
    parts.close->_btnExitTranparent = &root.add_component<engine::Button>();
    parts.close->_btnExitTranparent->set_transition(engine::ButtonTransition::None);
    engine::GameObject& tabs = ScreenParts::Box("Tabs", *parts.panel, {0.0f, 450.0f}, {560.0f, 60.0f});
    auto& group = tabs.add_component<engine::ToggleGroup>();
    parts.first = &TabToggle("ToggleInit", tabs, {-120.0f, 0.0f}, group, "lblDetail");
    parts.rev = &TabToggle("ToggleRev", tabs, {120.0f, 0.0f}, group, "lblRevolution");
    parts.tabs = &tabs.add_component<Tabs>();
    parts.tabs->toggleInit = parts.first;
    parts.tabs->toggleRev = parts.rev;
    engine::Ref<Tabs> tabRef = parts.tabs;
    DetailTabs::Bind(*parts.first, *parts.rev, [tabRef] {
        const Tabs* t = tabRef.get();
        return t ? t->Pages() : DetailTabs::Pages{};
    });
    parts.howToGet = &ScreenParts::CaptionButton("BtnHowToGet", *parts.panel, {-150.0f, -462.0f}, {240.0f, 56.0f},
                                                 Localized("lblHowToGet"));
    parts.close->_btnExit = &ScreenParts::CaptionButton("BtnClose", *parts.panel, {150.0f, -462.0f}, {240.0f, 56.0f},
                                                        Localized("lblClose"));
    return parts;
}

// "From > To", names below, the dia price, confirm and close.
template <class P>
engine::GameObject* Revolution(POPUP popup, engine::GameObject* parent)
{
    using ScreenParts::Label;
    using ScreenParts::Localized;
    using MinionBuildParts::Holder;
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = ScreenParts::PopupFrame(popup, parent, {560.0f, 560.0f}, panel);
    P& screen = root.add_component<P>();
    Label("Title", *panel, {0.0f, 225.0f}, {500.0f, 44.0f}, 26.0f, Localized("lblRevolution"));
    screen._imgIconFrom = &Holder("From", *panel, {-140.0f, 100.0f}, 130.0f);
    screen._imgIconTo = &Holder("To", *panel, {140.0f, 100.0f}, 130.0f);
    Label("Arrow", *panel, {0.0f, 100.0f}, {60.0f, 40.0f}, 30.0f, ">");
    screen._tNameFrom = &Label("NameFrom", *panel, {-140.0f, 10.0f}, {250.0f, 40.0f}, 18.0f);
    screen._tNameTo = &Label("NameTo", *panel, {140.0f, 10.0f}, {250.0f, 40.0f}, 18.0f);
    screen._revCost = &Amount("Cost", *panel, {0.0f, -70.0f}, ICON_DIAMOND);
    screen._btnRevolution = &ScreenParts::CaptionButton("BtnRevolution", *panel, {-120.0f, -190.0f},
                                                        {200.0f, 64.0f}, Localized("lblConfirm"));
    ScreenParts::CloseButton(root, *panel, {120.0f, -190.0f});
    return &root;
}

// Twelve places ("Slot0".."Slot11") in rows of four, and close.
template <class P>
engine::GameObject* MaterialChoice(POPUP popup, engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = ScreenParts::PopupFrame(popup, parent, {580.0f, 640.0f}, panel);
    P& screen = root.add_component<P>();
    ScreenParts::Label("Title", *panel, {0.0f, 265.0f}, {500.0f, 44.0f}, 24.0f, ScreenParts::Localized("lblMaterialOf"));
    for (size_t i = 0; i < screen._imgs.size(); ++i) {
        const float x = -195.0f + 130.0f * static_cast<float>(i % 4);
        const float y = 150.0f - 130.0f * static_cast<float>(i / 4);
        screen._imgs[i] = &MinionBuildParts::Holder("Slot" + std::to_string(i), *panel, {x, y}, 110.0f);
    }
    ScreenParts::CloseButton(root, *panel, {0.0f, -260.0f});
    return &root;
}

// "FrameRev > FrameRevTarget", the five materials below, and close.
template <class P>
engine::GameObject* Recipe(POPUP popup, engine::GameObject* parent)
{
    using MinionBuildParts::Holder;
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = ScreenParts::PopupFrame(popup, parent, {600.0f, 560.0f}, panel);
    P& screen = root.add_component<P>();
    ScreenParts::Label("Title", *panel, {0.0f, 230.0f}, {520.0f, 44.0f}, 24.0f, ScreenParts::Localized("lblHowToGet"));
    screen._imgFrameRev = &Holder("FrameRev", *panel, {-140.0f, 110.0f}, 130.0f);
    ScreenParts::Label("Arrow", *panel, {0.0f, 110.0f}, {60.0f, 40.0f}, 30.0f, ">");
    screen._imgFrameRevTarget = &Holder("FrameRevTarget", *panel, {140.0f, 110.0f}, 130.0f);
    for (size_t i = 0; i < screen._imgFrameMaterials.size(); ++i)
        screen._imgFrameMaterials[i] =
            &Holder("Material" + std::to_string(i), *panel, {-220.0f + 110.0f * static_cast<float>(i), -50.0f}, 96.0f);
    ScreenParts::CloseButton(root, *panel, {0.0f, -200.0f});
    return &root;
}

// The title, the list of rows made from `rowTemplate`, and close.
template <class P>
engine::GameObject* Book(POPUP popup, engine::GameObject* parent, const char* rowTemplate)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = ScreenParts::PopupFrame(popup, parent, {620.0f, 1000.0f}, panel);
    P& screen = root.add_component<P>();
    screen._rowTemplate = rowTemplate;
    ScreenParts::Label("Title", *panel, {0.0f, 450.0f}, {560.0f, 50.0f}, 28.0f, ScreenParts::Localized("lblBook"));
    engine::GameObject& table = ScreenParts::Box("TableView", *panel, {0.0f, 15.0f}, {600.0f, 790.0f});
    screen.m_tableView = &table.add_component<engine::TableView>();
    ScreenParts::CloseButton(root, *panel, {0.0f, -462.0f});
    return &root;
}

// A book row of six places ("Part0".."Part5") with the part component C,
// whose `_img` is its place.
template <class Row, class C>
engine::GameObject* BookRow(const char* name, engine::GameObject* parent)
{
    engine::GameObject& root = MinionBuildParts::Row(name, parent, {600.0f, 90.0f});
    Row& row = root.add_component<Row>();
    for (size_t i = 0; i < row._parts.size(); ++i) {
        engine::GameObject& place = ScreenParts::Box("Part" + std::to_string(i), root,
                                                     {-250.0f + 100.0f * static_cast<float>(i), 0.0f}, {84.0f, 84.0f});
        C& part = place.add_component<C>();
        part._img = &place;
        row._parts[i] = &part;
    }
    return &root;
}

} // namespace CollectionPopupLayouts

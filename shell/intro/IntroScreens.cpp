/*
 * Builds the four intro pages and the consent panel in code and registers them by resource path.
 * Each builder creates a root under the given parent, adds the screen component, then makes the
 * widgets and stores them in that component's fields. The builders place and connect widgets; what
 * the page and consent buttons do is left to the screen components, except for the consent panel's
 * close button, which is bound here.
 */
#include "shell/intro/IntroScreens.h"

#include <string>

#include "engine/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Toggle.h"
#include "shell/intro/ZUIntro1.h"
#include "shell/intro/ZUIntro2.h"
#include "shell/intro/ZUIntro3.h"
#include "shell/intro/ZUIntro4.h"
#include "shell/intro/ZUPrivacy.h"
#include "shell/screens/ScreenParts.h"

namespace IntroScreens {

namespace {

using engine::RectLayout;

// A full-screen root with a picture.
engine::GameObject& ScreenRoot(std::string name, engine::GameObject* parent, std::string sprite, engine::Color color)
{
    engine::GameObject& root = engine::create_object(std::move(name), parent);
    root.rect().stretch();
    auto& image = root.add_component<engine::Image>();
    image.set_sprite(std::move(sprite));
    image.set_color(color);
    return root;
}

// Makes one page from its number: page 2 becomes "Intro 2" with the picture "intro/intro_2" and
// the label "2 / 4". The total of 4 is fixed text, so it must follow any change in the number of
// pages registered below.
template <class Page>
engine::GameObject* BuildIntro(int page, engine::GameObject* parent)
{
    const std::string number = std::to_string(page);
    engine::GameObject& root =
        ScreenRoot("Intro " + number, parent, "intro/intro_" + number, engine::Color{0.12f, 0.14f, 0.22f, 1.0f});
    Page& intro = root.add_component<Page>();
    ScreenParts::Label("Page", root, {0.0f, 420.0f}, {400.0f, 60.0f}, 32.0f, number + " / 4");
    intro._btnNext = &ScreenParts::CaptionButton("BtnNext", root, {180.0f, -440.0f}, {200.0f, 80.0f},
                                                 ScreenParts::Localized("lblContinue"));
    // The first page has nothing to go back to and leaves _btnPrev unset. This is an ordinary if
    // inside a template, so every Page type must have the field, even ZUIntro1.
    if (page > 1)
        intro._btnPrev =
            &ScreenParts::CaptionButton("BtnPrev", root, {-180.0f, -440.0f}, {200.0f, 80.0f}, "<");
    return &root;
}

// A check box with its caption button beside it.
engine::Toggle& ConsentRow(engine::GameObject& panel, std::string name, float y, engine::Button*& link,
                           std::string linkName, std::string caption)
{
    engine::GameObject& box = engine::create_object(std::move(name), &panel);
    // The box is 60 wide at x -170 and the caption button 320 wide at x 50, so 30 units stay free
    // between them.
    RectLayout::place(box, {0.5f, 0.5f}, {RectLayout::ref(-170.0f), RectLayout::ref(y)},
                      {RectLayout::ref(60.0f), RectLayout::ref(60.0f)});
    box.add_component<engine::Image>().set_sprite("ui/checkbox");
    auto& toggle = box.add_component<engine::Toggle>();
    // The row has two results: the toggle is returned, and the caption button goes out through
    // link.
    link = &ScreenParts::CaptionButton(std::move(linkName), panel, {50.0f, y}, {320.0f, 70.0f}, std::move(caption));
    return toggle;
}

// Builds the consent panel over a dimmed background. Its two rows lie 100 units apart and their
// buttons are 70 high, so they do not touch.
engine::GameObject* BuildPrivacy(engine::GameObject* parent)
{
    engine::GameObject& root = ScreenRoot("Privacy", parent, {}, engine::Color::black().with_alpha(0.6f));
    auto& privacy = root.add_component<ZUPrivacy>();
    engine::GameObject& panel = ScreenParts::Panel(root, {540.0f, 420.0f});
    ScreenParts::Label("Title", panel, {0.0f, 150.0f}, {500.0f, 60.0f}, 28.0f, ScreenParts::Localized("lblAgree"));
    // ConsentRow fills a plain pointer, while the component's fields are handles, so the buttons
    // pass through these locals and are assigned afterwards.
    engine::Button* btnTerm = nullptr;
    engine::Button* btnPrivacy = nullptr;
    privacy._toggleTerm = &ConsentRow(panel, "ToggleTerm", 60.0f, btnTerm, "BtnTerm", ScreenParts::Localized("lblTerms"));
    privacy._togglePrivacy =
        &ConsentRow(panel, "TogglePrivacy", -40.0f, btnPrivacy, "BtnPrivacy", ScreenParts::Localized("lblPrivacy"));
    privacy._btnTerm = btnTerm;
    privacy._btnPrivacy = btnPrivacy;
    // The panel is made anew on every opening, so closing removes it.
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", panel, {0.0f, -150.0f}, {200.0f, 70.0f}, ScreenParts::Localized("lblClose"));
    engine::Ref<engine::GameObject> self = &root;
    // The callback keeps a handle and looks the root up on the press, so it neither owns the panel
    // nor relies on a raw pointer to it. The second argument ties the binding to the same root.
    close.on_click.bind([self] { engine::destroy(self.get()); }, engine::Ref<engine::Object>(self));
    return &root;
}

} // namespace

// These paths are the keys by which the screens are requested, so they must match the callers'
// text exactly. The intro pages need a lambda to supply their page number, while BuildPrivacy
// already has the form the registry expects.
void Register(engine::ResourceRegistry& registry)
{
    registry.add("UI/Intro/Intro 1", [](engine::GameObject* p) { return BuildIntro<ZUIntro1>(1, p); });
    registry.add("UI/Intro/Intro 2", [](engine::GameObject* p) { return BuildIntro<ZUIntro2>(2, p); });
    registry.add("UI/Intro/Intro 3", [](engine::GameObject* p) { return BuildIntro<ZUIntro3>(3, p); });
    registry.add("UI/Intro/Intro 4", [](engine::GameObject* p) { return BuildIntro<ZUIntro4>(4, p); });
    registry.add("UI/Common/Privacy", BuildPrivacy);
}

} // namespace IntroScreens

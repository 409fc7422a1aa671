// Scene 0, "Start": the start-up. The UI root "IdleGameUI" holds the
// background, the intro panel, the loading indicators, a consent button and
// the loader; the cloud-function client lives on its own object, kept across
// loads.
#include "engine/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "server/KWAnalytics.h"
#include "server/KakaoManager.h"
#include "server/ZUKakaoClient.h"
#include "server/ZUKakaoContorller.h"
#include "server/ZULambdaAPI.h"
#include "shell/ZUSceneLoader.h"
#include "game/GameScenes.h"
#include "shell/screens/ScreenParts.h"

namespace GameScenes {

namespace {

using engine::RectLayout;

engine::Image& StretchedImage(const char* name, engine::GameObject& parent, const char* sprite, engine::Color color)
{
    engine::GameObject& obj = engine::create_object(name, &parent);
    obj.rect().stretch();
    auto& image = obj.add_component<engine::Image>();
    image.set_sprite(sprite);
    image.set_color(color);
    return image;
}

engine::GameObject& LoadingIndicator(const char* name, engine::GameObject& parent, float y)
{
    engine::GameObject& obj = engine::create_object(name, &parent);
    RectLayout::place(obj, {0.5f, 0.0f}, {0.0f, RectLayout::ref(y)}, {RectLayout::ref(560.0f), RectLayout::ref(60.0f)});
    ScreenParts::Label("Text", obj, {0.0f, 0.0f}, {560.0f, 60.0f}, 24.0f, ScreenParts::Localized("uiNetWaiting"));
    return obj;
}

} // namespace

void BuildStartScene()
{
    // The client outlives this scene; a run that comes back here keeps it.
    if (!engine::find_first<ZULambdaAPI>())
        engine::create_object("ZULambdaAPI").add_component<ZULambdaAPI>();
    if (!engine::find_first<KWAnalytics>())
        engine::create_object("KWAnalytics").add_component<KWAnalytics>();
    // The messenger client lives for the run, as the analytics do.
    if (!engine::find_first<ZUKakaoClient>()) {
        engine::GameObject& kakao = engine::create_object("KakaoManager");
        kakao.add_component<KakaoManager>();
        kakao.add_component<ZUKakaoContorller>();
        kakao.add_component<ZUKakaoClient>();
        engine::keep_across_loads(&kakao);
    }

    engine::GameObject& ui = engine::create_object(UI_ROOT);
    ui.add_component<engine::Canvas>();

    engine::Image& bg = StretchedImage("Bg", ui, "start/bg", {0.10f, 0.12f, 0.20f, 1.0f});
    engine::Image& box = StretchedImage("Box", ui, "start/box", engine::Color::white());
    engine::GameObject& loading = LoadingIndicator("ResourceLoading", ui, 160.0f);
    engine::GameObject& loading2 = LoadingIndicator("ResourceLoading2", ui, 100.0f);
    loading2.set_active(false);
    // The intro pages cover the loading indicators while they show.
    engine::Image& panelIntro = StretchedImage("PanelIntro", ui, "", engine::Color::white().with_alpha(0.0f));
    panelIntro.set_raycast_target(false);

    engine::GameObject& loaderGo = engine::create_object("SceneLoader", &ui);
    auto& loader = loaderGo.add_component<ZUSceneLoader>();
    loader._panelIntro = &panelIntro;
    loader._box = &box;
    loader._uiGo = &ui;
    loader._resourceLoadingGO = &loading;
    loader._resourceLoadingGO2 = &loading2;
    loader._bg = &bg;

    // Terms and privacy, above the intro pages so it can be reached from them.
    engine::Button& privacy = ScreenParts::CaptionButton("BtnPrivacy", ui, {0.0f, 0.0f}, {240.0f, 60.0f},
                                                         ScreenParts::Localized("lblPrivacy"));
    RectLayout::place(privacy.game_object(), {1.0f, 1.0f}, {RectLayout::ref(-130.0f), RectLayout::ref(-40.0f)},
                      {RectLayout::ref(240.0f), RectLayout::ref(60.0f)});
    privacy.on_click.bind_send(&loaderGo, "ShowPrivacy");
}

} // namespace GameScenes

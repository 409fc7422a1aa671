#pragma once
// ZUTutorial: the tutorial panel ("UI/Tutorial/Tutorial"). It shows one
// step's pages one after another: continue turns the page, and on the last
// page confirm closes the step (CloseTuto): the step is marked done and
// saved, then the step's ending runs: the 500-dia gift, confirmed by the
// server, or for the stage-30 step the special minion and the first rebirth.
// Only the step on the panel when confirm is pressed is marked done.
#include <optional>

#include "economy/tutorial/ZUTutoData.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ZUHowToUse;
class ZUTutorialController;

class ZUTutorial : public engine::Component {
public:
    static constexpr float MINION_ARROW_DELAY = 5.0f;
    // The first rebirth asks this many medals.
    static constexpr int FIRST_REBIRTH_MEDALS = 1000;
    static constexpr int GIFT_DIA = 500;

    engine::Ref<engine::GameObject> _goNovel;
    engine::Ref<engine::Text> _tText;
    engine::Ref<engine::Button> _btnConfirm;
    engine::Ref<engine::Button> _btnContinue;
    // The how-to-use panel under this one (hidden; its button closes the step).
    engine::Ref<ZUHowToUse> _howToUse;

    engine::Ref<ZUTutorialController> _controller;
    TUTORIAL_INDEX _tutorialIndex = TUTORIAL_INDEX::MAX;
    std::optional<ZUTutoData> _tutoData;
    int _textIndex = 0;

    // Shows the step from its first page, with the step's hints.
    void Reset(TUTORIAL_INDEX tutorialIndex);
    // The page's text and which of continue and confirm shows.
    void RefreshText();
    // The confirm action: closes the step, or for a name-input step opens
    // the name-input panel instead.
    void RefreshHowToUse();
    void CloseTuto();
    // The ending of the stage-30 step: the special minion and the first
    // rebirth asked of the server.
    void DoneGetIdName();

private:
    void ShowHints();
    void ShowDiaGift();
};

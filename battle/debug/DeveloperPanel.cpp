/*
 * Builds a strip of developer controls out of plain engine UI objects. Box places a rectangle,
 * Caption puts centred text into one, and Btn combines both with an image and a button. Build lays
 * out two rows and attaches a tool component to each button; what a click does is decided in those
 * components, which get their parameters through public fields set here.
 */
#include "battle/debug/DeveloperPanel.h"

#include <string>

#include "battle/debug/TestSkipStage.h"
#include "engine/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "shell/debug/TestAddToken.h"

namespace {

using engine::GameObject;
using engine::RectLayout;

GameObject& Box(const std::string& name, GameObject& parent, float x, float y, float w, float h)
{
    GameObject& obj = engine::create_object(name, &parent);
    RectLayout::place(obj, {0.0f, 0.0f}, {RectLayout::ref(x), RectLayout::ref(y)}, {RectLayout::ref(w), RectLayout::ref(h)},
                      {0.0f, 0.0f});
    return obj;
}

engine::Text& Caption(GameObject& obj, const std::string& text)
{
    GameObject& label = engine::create_object("Text", &obj);
    label.rect().stretch();
    auto& t = label.add_component<engine::Text>();
    t.set_text(text);
    t.set_font_size(static_cast<int>(RectLayout::ref(16.0f)));
    t.set_alignment(engine::TextAnchor::MiddleCenter);
    // The text lets raycasts through, so a click on the label reaches the image behind it.
    t.set_raycast_target(false);
    return t;
}

GameObject& Btn(const std::string& name, GameObject& parent, float x, float y, const std::string& text)
{
    GameObject& obj = Box(name, parent, x, y, 70.0f, 34.0f);
    auto& image = obj.add_component<engine::Image>();
    image.set_sprite("ui/btn_dev");
    image.set_raycast_target(true);
    obj.add_component<engine::Button>();
    Caption(obj, text);
    return obj;
}

} // namespace

namespace DeveloperPanel {

GameObject& Build(GameObject& battleView)
{
    // Two rows fit in the height of 80: currency controls at y 0 to 34, skip buttons at y 42 to
    // 76.
    GameObject& panel = Box(NAME, battleView, 4.0f, 4.0f, 632.0f, 80.0f);

    const std::pair<const char*, int> skips[] = {{"Skip -1", -1}, {"Skip +1", 1}, {"Skip +10", 10}};
    float x = 0.0f;
    for (const auto& [label, num] : skips) {
        // The number becomes part of the object name without a plus sign: BtnSkip-1, BtnSkip1,
        // BtnSkip10.
        Btn(std::string("BtnSkip") + std::to_string(num), panel, x, 42.0f, label).add_component<TestSkipStage>()._skipNum =
            num;
        // Buttons are 70 wide, so a step of 76 leaves gaps of 6: they start at 0, 76 and 152.
        x += 76.0f;
    }

    GameObject& type = Box("Currency", panel, 0.0f, 0.0f, 150.0f, 34.0f);
    type.add_component<engine::Image>().set_sprite("ui/dropdown");
    auto& dropdown = type.add_component<engine::Dropdown>();
    dropdown.set_caption(&Caption(type, {}));
    dropdown.set_options({"DIAMOND", "MEDAL", "HONOR", "MATERIAL_0", "MATERIAL_1", "MATERIAL_2", "MATERIAL_3",
                          "MATERIAL_4"});
    GameObject& amount = Box("Amount", panel, 156.0f, 0.0f, 100.0f, 34.0f);
    amount.add_component<engine::Image>().set_sprite("ui/input");
    auto& input = amount.add_component<engine::InputField>();
    input.set_text_component(&Caption(amount, {}));
    input.set_text("50");
    // First pass builds Add at x 262, second Spend at x 338. Both tools point to the same dropdown
    // and input field.
    for (bool spend : {false, true}) {
        auto& tool = Btn(spend ? "BtnSpend" : "BtnAdd", panel, spend ? 338.0f : 262.0f, 0.0f, spend ? "Spend" : "Add")
                         .add_component<TestAddToken>();
        tool._typeToken = &dropdown;
        tool._tokenVal = &input;
        tool._isSpend = spend;
    }
    return panel;
}

} // namespace DeveloperPanel

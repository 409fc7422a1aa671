#pragma once
// The revolution confirmation of either tab (argument = the index of the
// item that evolves), with portraits of kind Frame attached on the first
// opening: from and to with their names, and the dia price. The tab's
// popup says what the index evolves into, the names and the price, and
// what its button does (ClickRevolution).
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"
#include "shell/PanelParam.h"

template <class Frame>
class ConfirmRevPopup : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tNameFrom;
    engine::Ref<engine::Text> _tNameTo;
    engine::Ref<engine::GameObject> _imgIconFrom;
    engine::Ref<engine::GameObject> _imgIconTo;
    engine::Ref<Frame> _frameFrom;
    engine::Ref<Frame> _frameTo;
    engine::Ref<engine::Text> _revCost;
    engine::Ref<engine::Button> _btnRevolution;

    void GoActive() override
    {
        const PanelParam* param = game_object().template get<PanelParam>();
        _index = param ? param->GetParamIndex() : 0;
        if (!_isLoaded) {
            _frameFrom = Frame::CreateIn(_imgIconFrom.get());
            _frameTo = Frame::CreateIn(_imgIconTo.get());
            if (engine::Button* b = _btnRevolution.get()) {
                b->on_click.remove_all();
                b->on_click.add([this] { ClickRevolution(); }, this);
            }
            _isLoaded = true;
        }
        const int32_t to = ResultOf(_index);
        Set(_tNameFrom, NameOf(_index));
        Set(_tNameTo, to >= 0 ? NameOf(to) : std::string());
        if (Frame* f = _frameFrom.get())
            f->Reset(_index, 0, true);
        if (Frame* f = _frameTo.get()) {
            if (to >= 0)
                f->Reset(to, 0, true);
            else
                f->Hide();
        }
        Set(_revCost, engine::text::format("{0}", PriceOf(_index)));
    }
    void GoActive(PopupAction) override {}
    virtual void ClickRevolution() = 0;

protected:
    // What the index evolves into, -1 for nothing.
    virtual int32_t ResultOf(int32_t index) const = 0;
    virtual std::string NameOf(int32_t index) const = 0;
    virtual int32_t PriceOf(int32_t index) const = 0;
    int32_t Index() const { return _index; }

private:
    static void Set(const engine::Ref<engine::Text>& text, const std::string& value)
    {
        if (engine::Text* t = text.get())
            t->set_text(value);
    }

    bool _isLoaded = false;
    int32_t _index = 0;
};

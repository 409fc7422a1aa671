/*
 * Binds the button beside it to a click that checks the community address and then opens it.
 */
#include "shell/options/OptionShowCommunity.h"

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/options/OptionSettings.h"

void OptionShowCommunity::awake()
{
    if (engine::Button* button = game_object().get<engine::Button>()) {
        button->on_click.remove_all();
        button->on_click.add([this] { Click(); }, this);
    }
}

void OptionShowCommunity::Click()
{
    // Read on each click, so an address set after the menu was built still counts. One that fails
    // the check is left out of the log message.
    const std::string& url = OptionSettings::Current().communityUrl;
    if (!OptionSettings::IsOpenableUrl(url)) {
        spdlog::warn("OptionShowCommunity: the community address is not a web page; nothing opened");
        return;
    }
    engine::app().application().open_url(url);
}

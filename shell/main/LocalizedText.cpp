/*
 * Fills a label once at start; a _text assigned beforehand wins over the object's own Text.
 */
#include "shell/main/LocalizedText.h"

#include "data/ZUDataManager.h"
#include "engine/GameObject.h"

void LocalizedText::start()
{
    if (!_text)
        _text = game_object().get<engine::Text>();
    if (auto* t = _text.get())
        t->set_text(ZUDataManager::Instance().GetLocalizedString(_key));
}

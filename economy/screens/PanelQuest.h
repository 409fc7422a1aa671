#pragma once
// The quest tab's panel on the main screen: the top bar (TopMenuQuest) over
// the quest list, whose data source is the quest controller. Built by
// QuestScreens::BuildPanel in place of the tab's empty panel.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/TableView.h"
#include "economy/screens/TopMenuQuest.h"

class PanelQuest : public engine::Component {
public:
    engine::Ref<engine::TableView> m_tableView;
    engine::Ref<TopMenuQuest> _topMenuQuest;

    // The list is on screen.
    bool IsShown() const { return game_object().active_in_hierarchy(); }
};

#pragma once
// The quest fixture with a new player's list shown, and reading a row's
// children through the list (rows share their names).
#include "QuestFixture.h"
#include "TableRows.h"

#include "economy/screens/QuestElement.h"

namespace quest_test {

class QuestPanelTest : public QuestFixture {
protected:
    static constexpr const char* kTable = "IdleGameUI/Panels/Quest/TableView";
    static constexpr const char* kTop = "IdleGameUI/Panels/Quest/TopMenuQuest";

    void SetUp() override
    {
        QuestFixture::SetUp();
        InitNew();
        h->step();
    }
    engine::GameObject* Child(int row, const std::string& child) { return Rows().Child(row, child); }
    std::string Text(int row, const std::string& child) { return Rows().Text(row, child); }
    bool Active(int row, const std::string& child) { return Rows().Active(row, child); }
    bool Interactable(int row, const std::string& child) { return Rows().Interactable(row, child); }
    bool Click(int row, const std::string& child) { return Rows().Click(row, child); }
    economy_test::TableRows Rows() { return {h.get(), kTable}; }
};

} // namespace quest_test

#pragma once
// The quest fixture with a new player's list shown, and reading a row's
// children through the list (rows share their names).
#include "QuestFixture.h"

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
    // A child of the row showing quest `row` (rows share their names, so
    // they are read through the table, not by path).
    engine::GameObject* Child(int row, const std::string& child)
    {
        engine::GameObject* cell = h->cell(kTable, row);
        engine::GameObject* obj = cell ? cell->find_child(child) : nullptr;
        EXPECT_NE(obj, nullptr) << "row " << row << " " << child;
        return obj;
    }
    std::string Text(int row, const std::string& child)
    {
        engine::GameObject* obj = Child(row, child);
        const engine::Text* t = obj ? obj->get<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    bool Active(int row, const std::string& child)
    {
        engine::GameObject* obj = Child(row, child);
        return obj && obj->active_in_hierarchy();
    }
    bool Interactable(int row, const std::string& child)
    {
        engine::GameObject* obj = Child(row, child);
        const engine::Button* b = obj ? obj->get<engine::Button>() : nullptr;
        return b && b->interactable();
    }
    bool Click(int row, const std::string& child)
    {
        engine::GameObject* obj = Child(row, child);
        engine::Button* b = obj ? obj->get<engine::Button>() : nullptr;
        return b && b->click();
    }
};

} // namespace quest_test

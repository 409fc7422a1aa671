/*
 * Looks up a named child inside one row of a table and reads or presses it for the economy tests.
 * The text, active, interactable and click calls share one lookup, which fetches the cell from the
 * harness anew each time, so no cell pointer is kept while the list scrolls or redraws.
 */
#pragma once
// Reads and presses the children of a list's rows through the list (rows
// share their names, so they are not found by path).
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace economy_test {

struct TableRows {
    engine::testing::TestHarness* h = nullptr;
    std::string table;

    engine::GameObject* Child(int row, const std::string& child) const
    {
        // A missing cell or child is reported by a non-fatal EXPECT, so the test runs on and the
        // callers have to cope with null.
        engine::GameObject* cell = h->cell(table, row);
        engine::GameObject* obj = cell ? cell->find_child(child) : nullptr;
        EXPECT_NE(obj, nullptr) << "row " << row << " " << child;
        return obj;
    }
    std::string Text(int row, const std::string& child) const
    {
        engine::GameObject* obj = Child(row, child);
        const engine::Text* t = obj ? obj->get<engine::Text>() : nullptr;
        // Keeps a child that has no Text component apart from one whose text is empty.
        return t ? t->text() : "<none>";
    }
    bool Active(int row, const std::string& child) const
    {
        engine::GameObject* obj = Child(row, child);
        return obj && obj->active_in_hierarchy();
    }
    bool Interactable(int row, const std::string& child) const
    {
        engine::GameObject* obj = Child(row, child);
        const engine::Button* b = obj ? obj->get<engine::Button>() : nullptr;
        return b && b->interactable();
    }
    bool Click(int row, const std::string& child) const
    {
        engine::GameObject* obj = Child(row, child);
        engine::Button* b = obj ? obj->get<engine::Button>() : nullptr;
        return b && b->click();
    }
};

} // namespace economy_test

#pragma once
// What the league header, the PVP table rows and the league receivers draw
// alike: the ground emblem and tier icon (the ground from the server clamped
// to 0..18 before any icon is looked up), a player's flag, place, name and
// own-row marker.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "shell/main/PvpRanking.h"

namespace PvpRowParts {

// 0 (not placed) .. 18.
int ClampGround(int ground);
// Tier icon 0..2 of a ground ((ground - 1) mod 3); -1 for ground 0.
int TierIcon(int ground);
// Tier number 1..3 shown in texts; 0 for ground 0.
int TierNumber(int ground);
// The localised name of a ground ("ground{0}").
std::string GroundName(int ground);

void ShowGround(engine::Image* image, int ground);
// The tier icon's sprite; false (sprite untouched) for ground 0.
bool ShowTier(engine::Image* image, int ground);
// The tier icon's object shown with its icon, hidden for ground 0.
void ShowTierOrHide(engine::Image* image, int ground);

// The nation's flag from the PVP controller's pool, the "00" flag for a
// code without one.
void ShowFlag(engine::Image* image, const std::string& nation);

void SetText(engine::Text* text, const std::string& value);
// "{0}." with num + 1.
std::string Place(int num);
// Another player's name as plain text (markup in it stays inert).
std::string PlainName(const std::string& name);
// The own-row marker, shown exactly on the local user's row.
void ShowMine(engine::GameObject* mine, const std::string& uid);

// The common part of a ranking row: place, name, flag, rating "{0}", marker.
void ShowPlayer(const PvpRanking& ranking, int num, engine::Text* place, engine::Text* name, engine::Image* flag,
                engine::Text* rating, engine::GameObject* mine);

// Makes `source` (a component) the table's data source and reloads it.
void BindTable(engine::TableView* table, engine::TableViewDataSource* source);
// A pooled cell of `reuseId` or a new one from the template resource (a
// bare cell when the template builds none).
engine::TableCell* TakeCell(engine::TableView& table, const char* reuseId, const std::string& templatePath);

} // namespace PvpRowParts

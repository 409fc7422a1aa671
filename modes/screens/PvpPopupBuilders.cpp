/*
 * Builds the match, victory and defeat popups and registers a builder for each under its popup's
 * resource path. Each builder makes the common frame, adds the popup's component to the root and
 * lays out the content on the inner panel that the frame hands back. The match popup shows two
 * players in the same layout, so one helper builds a block and returns its widgets, which the
 * builder then copies into the fields for the player or the opponent.
 */
#include "modes/screens/PvpPopupBuilders.h"

#include <string>
#include <vector>

#include "engine/Objects.h"
#include "modes/screens/PopupPvpMatch.h"
#include "modes/screens/PopupWinPvp.h"
#include "shell/POPUP.h"
#include "shell/screens/PopupInert.h"
#include "shell/screens/ScreenParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using ScreenParts::Label;
using ScreenParts::Localized;

// The vertical positions in BuildMatch are measured from the centre of this height, so its edges
// are at 505 and -505.
constexpr Vec2 MATCH_SIZE{620.0f, 1010.0f};

// Makes `count` square slots row by row, filling `perRow` columns before moving down. `perRow`
// must not be zero, as it divides the index; a count of zero gives an empty list.
std::vector<engine::Ref<GameObject>> Slots(const std::string& stem, GameObject& parent, int count, int perRow,
                                           Vec2 first, float step, float size)
{
    std::vector<engine::Ref<GameObject>> slots;
    for (int i = 0; i < count; ++i) {
        // With the minions' values (6 per row, first at -225, 58, step 90), slot 7 is column 1 of
        // row 1 and lands at (-135, -32). The integer division is intended: it gives the row.
        const Vec2 at{first.x + step * static_cast<float>(i % perRow), first.y - step * static_cast<float>(i / perRow)};
        slots.emplace_back(&ScreenParts::Box(stem + std::to_string(i), parent, at, {size, size}));
    }
    return slots;
}

// Carries one block's widgets from BuildSide to the popup's fields. The pointers are borrowed; the
// widgets belong to the block's objects.
struct Side {
    engine::Text* name = nullptr;
    engine::Text* rating = nullptr;
    engine::Text* atk = nullptr;
    engine::Text* def = nullptr;
    engine::Image* flag = nullptr;
    std::vector<engine::Ref<GameObject>> minions;
    std::vector<engine::Ref<GameObject>> relics;
};

// One player's block: flag, name, rating, results, 12 minions and 10 relics,
// `top` units above the panel's centre.
Side BuildSide(GameObject& panel, const std::string& name, float top)
{
    // Half the height of 350 is taken off so that `top` is the block's upper edge: 440 gives a
    // centre of 265 and a lower edge of 90.
    GameObject& block = ScreenParts::Box(name, panel, {0.0f, top - 175.0f}, {600.0f, 350.0f});
    Side side;
    GameObject& flag = ScreenParts::Box("Flag", block, {-270.0f, 155.0f}, {48.0f, 32.0f});
    side.flag = &ScreenParts::Picture(flag, "flags/00");
    side.name = &Label("Name", block, {-80.0f, 155.0f}, {300.0f, 36.0f}, 24.0f);
    Label("RatingCaption", block, {150.0f, 155.0f}, {120.0f, 30.0f}, 18.0f, Localized("uiPvpCurrRating:"));
    side.rating = &Label("Rating", block, {250.0f, 155.0f}, {90.0f, 36.0f}, 24.0f);
    side.atk = &Label("AtkWinLose", block, {-150.0f, 118.0f}, {290.0f, 30.0f}, 18.0f);
    side.def = &Label("DefWinLose", block, {150.0f, 118.0f}, {290.0f, 30.0f}, 18.0f);
    side.minions = Slots("Minion", block, PopupPvpMatch::NUM_MINIONS, 6, {-225.0f, 58.0f}, 90.0f, 80.0f);
    // Ten relics per row keep them on one line, with centres from -261 to 261. Their outer edges
    // at 287 stay within the block's half width of 300.
    side.relics = Slots("Relic", block, PopupPvpMatch::NUM_RELICS, 10, {-261.0f, -140.0f}, 58.0f, 52.0f);
    return side;
}

GameObject* BuildMatch(GameObject* parent)
{
    // Filled in by PopupFrame and dereferenced from then on, so the frame has to be made first.
    GameObject* panel = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::PVP_MATCH, parent, MATCH_SIZE, panel);
    PopupPvpMatch& popup = root.add_component<PopupPvpMatch>();
    popup._tLeagueSec = &Label("LeagueSec", *panel, {0.0f, 470.0f}, {580.0f, 36.0f}, 20.0f);

    const Side mine = BuildSide(*panel, "My", 440.0f);
    popup._imgNation = mine.flag;
    popup._tUserName = mine.name;
    popup._tRating = mine.rating;
    popup._tAtkWinLose = mine.atk;
    popup._tDefWinLose = mine.def;
    popup._minionMy = mine.minions;
    popup._relicMy = mine.relics;

    // Sits in the gap between the blocks: the player's ends at 90 and the opponent's starts at 40.
    Label("Versus", *panel, {0.0f, 75.0f}, {120.0f, 30.0f}, 24.0f, "VS");

    const Side enemy = BuildSide(*panel, "Enemy", 40.0f);
    popup._imgEnamyNation = enemy.flag;
    popup._tEnemyName = enemy.name;
    popup._tEnemyRating = enemy.rating;
    popup._tEnemyAtkWinLose = enemy.atk;
    popup._tEnemyDefWinLose = enemy.def;
    popup._minionEnemy = enemy.minions;
    popup._relicEnemy = enemy.relics;
    // The opponent alone gets this label, so it is added here and not in BuildSide. Its position
    // is relative to the block: 182 is 7 above the block's upper edge at 175, which puts it at 47
    // in the panel, just under the "VS" line.
    if (GameObject* block = panel->find_child("Enemy"))
        popup._tEnemyUID = &Label("Uid", *block, {-80.0f, 182.0f}, {300.0f, 22.0f}, 13.0f);

    // The opponent's block ends at -310, so this row and the buttons below it have to stay under
    // that height.
    GameObject& ticket = ScreenParts::Box("TicketIcon", *panel, {-250.0f, -338.0f}, {34.0f, 34.0f});
    ScreenParts::Picture(ticket, "icon/token_8");
    popup._tPvpTicket = &Label("Tickets", *panel, {-190.0f, -338.0f}, {100.0f, 32.0f}, 20.0f);
    GameObject& dia = ScreenParts::Box("DiaIcon", *panel, {90.0f, -338.0f}, {34.0f, 34.0f});
    ScreenParts::Picture(dia, "icon/token_2");
    popup._tDia = &Label("Dia", *panel, {170.0f, -338.0f}, {130.0f, 32.0f}, 20.0f);
    popup._btnStartPvp =
        &ScreenParts::GreyingButton("BtnStart", *panel, {-150.0f, -393.0f}, {250.0f, 66.0f}, Localized("lblFight"));
    popup._btnChange = &ScreenParts::GreyingButton("BtnChange", *panel, {150.0f, -393.0f}, {250.0f, 66.0f},
                                                   Localized("lblChangeOpponent"));
    ScreenParts::CloseButton(root, *panel, {0.0f, -466.0f});
    return &root;
}

GameObject* BuildWin(GameObject* parent)
{
    GameObject* panel = nullptr;
    // The POPUP value must be the one Register uses for this builder, or the frame would be made
    // for a different popup than the one requested.
    GameObject& root = ScreenParts::PopupFrame(POPUP::WIN_PVP, parent, {500.0f, 460.0f}, panel);
    PopupWinPvp& popup = root.add_component<PopupWinPvp>();
    Label("Title", *panel, {0.0f, 180.0f}, {460.0f, 50.0f}, 32.0f, Localized("lblVictory"));
    // This label and the three amounts below are made without a caption; PopupWinPvp gets pointers
    // to them so their text can be set for each result.
    popup._txtPvpReward = &Label("Reward", *panel, {0.0f, 110.0f}, {440.0f, 54.0f}, 40.0f);
    popup._txtPvpRating = &Label("Rating", *panel, {0.0f, 56.0f}, {440.0f, 34.0f}, 22.0f);
    GameObject& dia = ScreenParts::Box("DiaIcon", *panel, {-130.0f, -10.0f}, {44.0f, 44.0f});
    ScreenParts::Picture(dia, "icon/token_2");
    popup._txtPvpDia = &Label("Dia", *panel, {-60.0f, -10.0f}, {100.0f, 40.0f}, 26.0f);
    GameObject& honor = ScreenParts::Box("HonorIcon", *panel, {50.0f, -10.0f}, {44.0f, 44.0f});
    ScreenParts::Picture(honor, "icon/token_3");
    popup._txtPvpHonor = &Label("Honor", *panel, {120.0f, -10.0f}, {100.0f, 40.0f}, 26.0f);
    ScreenParts::CloseButton(root, *panel, {0.0f, -170.0f});
    return &root;
}

// The lost battle's notice: nothing to show but the outcome.
GameObject* BuildDefeat(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::DEFEATED_PVP, parent, {500.0f, 320.0f}, panel);
    root.add_component<PopupInert>();
    Label("Title", *panel, {0.0f, 70.0f}, {460.0f, 60.0f}, 32.0f, Localized("lblDefeat"));
    ScreenParts::CloseButton(root, *panel, {0.0f, -90.0f});
    return &root;
}

} // namespace

namespace PvpPopupBuilders {

// The keys come from the same POPUP values the frames are built with, so a changed resource path
// needs no edit here.
void Register(engine::ResourceRegistry& registry)
{
    registry.add(std::string(Popups::ResourcePath(POPUP::PVP_MATCH)), BuildMatch);
    registry.add(std::string(Popups::ResourcePath(POPUP::WIN_PVP)), BuildWin);
    registry.add(std::string(Popups::ResourcePath(POPUP::DEFEATED_PVP)), BuildDefeat);
}

} // namespace PvpPopupBuilders

#pragma once
// The greedy player's spending, through the controllers the screens call:
// it taps idle quests, then again and again buys the cheapest thing its gold
// affords (a quest opening, a quest level, a quest automation, a deck
// minion's level), reinforces deck minions with medals, buys and wears
// relics from the relic shop with their materials and reinforces worn ones,
// and takes the shop's gold products (the rewarded video when its timer is
// over, the dia gold pack when dia allow).
class GreedySpender {
public:
    // One round of spending; true when something was bought.
    bool Spend();

private:
    void TapIdleQuests();
    bool BuyCheapestWithGold();
    bool ReinforceWithMedals();
    bool BuyAndWearRelics();
    bool TakeShopGold();
};

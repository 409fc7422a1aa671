#pragma once
// A main scene with the popups and the cloud-function client, a battle
// controller's object with the relic collection on a child, and the relic
// rows of the built data. Owned relics and the gear slots are given through
// the local user's loaded state before InitRelics(), as the save reader
// gives them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeckFixture.h"
#include "collection/IRelicViews.h"
#include "collection/ZURelicController.h"
#include "collection/ZURelicReplies.h"
#include "collection/ZUCollectionReplies.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "server/LambdaFixture.h"
#include "shell/POPUP.h"
#include "shell/PopupPlaceholder.h"
#include "shell/screens/PopupCommon.h"

namespace collection_testing {

// A gear slot widget that keeps what it was last told.
class GearWidgetRecorder : public engine::Component, public IEquipGearUI {
public:
    int32_t gear = -1;
    std::string shown;     // "equip", "lock", "open" or empty
    uint32_t relicId = 0;
    void Init(int32_t gearIndex) override { gear = gearIndex; }
    void Equip(const ZURelicData& relic) override
    {
        shown = "equip";
        relicId = relic.GetId();
    }
    void Lock() override { shown = "lock"; }
    void Open() override { shown = "open"; }
};

class RelicFixture : public server_testing::LambdaFixture {
protected:
    ZURelicController* relics = nullptr;
    uint32_t nextId = 5000;

    void SetUp() override
    {
        LambdaFixture::SetUp();
        PopupPlaceholder::RegisterMissing(H().app().resources());
        ZURelicReplies::Register(ZUReplyRegistry::Current());
        // The shop ticket replies, shared with the minion collection.
        if (!ZUReplyRegistry::Current().Has("use_ticket_shop"))
            ZUCollectionReplies::Register(ZUReplyRegistry::Current());
        engine::GameObject& gc = engine::create_object("ZUGameController");
        relics = &engine::create_object("RelicController", &gc).add_component<ZURelicController>();
        User().ClearLoadedRelicData();
        User().ClearLoadedShopRelicData();
    }

    const ZUDataManager& Data() { return ZUDataManager::Instance(); }
    const ZU_DB::RelicParam& Row(int32_t index) { return Data().GetRelicInfo(index); }

    // The first relic row that passes the test, or -1.
    int32_t FindRelic(const std::function<bool(const ZU_DB::RelicParam&)>& pred, int32_t after = -1)
    {
        for (int32_t i = after + 1; i < Data().GetRelicNum(); ++i)
            if (pred(Row(i)))
                return i;
        return -1;
    }
    int32_t RelicOfGear(Defs::GEAR_INDEX gear, int32_t after = -1)
    {
        return FindRelic([gear](const auto& r) { return r.GearIndex() == Defs::Index(gear); }, after);
    }

    // A saved relic with its row's rank; returns its id.
    uint32_t Own(int32_t index, int32_t reinforce = 0)
    {
        const uint32_t id = nextId++;
        User().AddLoadedRelicData(FB_ZU_SAVE::FBRelicInfo(id, index, Row(index).Rank(), reinforce, false));
        return id;
    }
    // A saved relic worn in the slot of its kind (the slot opened for it).
    uint32_t Wear(int32_t index, int32_t reinforce = 0)
    {
        const uint32_t id = Own(index, reinforce);
        User().AssignGearRelic(Row(index).GearIndex(), STATUS_GEAR::EQUIPED, id);
        return id;
    }
    void InitRelics() { relics->Init(); }

    const ZUGearRelic& Slot(Defs::GEAR_INDEX gear) { return User()._gearRelics[static_cast<size_t>(gear)]; }
    int32_t Sum(Defs::RELIC_EFFECT kind) { return relics->GetEffectSums().Get(kind); }
    ZUDouble Balance(TOKEN token) { return User().GetToken(token); }
};

} // namespace collection_testing

#pragma once
// Base of the currency displays. Each shows one TOKEN of the local user and
// is told by the local user's display registry ("ChangedTokenNum" with the
// balance), not by the broadcast. It registers at its start, which sends the
// current balance at once; shown again later, it asks for the balance anew.
// The base itself only logs what it gets.
#include "data/ZUDouble.h"
#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "engine/Value.h"
#include "state/LocalUserEnums.h"

class TokenReciever : public engine::Component {
public:
    TOKEN _token = TOKEN::GOLD;

    virtual void ChangedTokenNum(const ZUDouble& num);
    bool IsInit() const { return isInit; }

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;
    void on_enable() override;
    // Registers with the local user (the balance comes back at once).
    void RegistWithLocalUser();

private:
    void OnChangedTokenNum(const engine::Value& num);

    bool isInit = false;
};

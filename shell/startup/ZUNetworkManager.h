#pragma once
// The network manager: a singleton that survives scene loads. Nothing uses
// it yet; InitAll does nothing.
#include "engine/Component.h"
#include "engine/Handle.h"

class ZUNetworkManager : public engine::Component {
public:
    // The instance; made on an object "ZUNetworkManager" when there is none.
    static ZUNetworkManager& Instance();
    void InitAll() {}

protected:
    // Becomes the instance and is kept across loads; a second one logs an
    // error and destroys itself.
    void awake() override;

private:
    static engine::Ref<ZUNetworkManager> instance;
};

#pragma once
// Base of every component that follows a broadcast value. A receiver listens
// under one key, category + sub key (set on the screen object unless the
// subclass sets them), and overrides the operation it expects; the base
// versions only log an error. The base registers nothing: each subclass
// registers itself, usually at its start.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"

class ZUValueReciever : public engine::Component {
public:
    VALUE_CHANGE_CATEGORY _category = VALUE_CHANGE_CATEGORY::TOKEN;
    int32_t _subKey = 0;

    int32_t GetKey() const { return static_cast<int32_t>(_category) + _subKey; }

    virtual void Notify(int value);
    virtual void NotifyString(const std::string& value);
};

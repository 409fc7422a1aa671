#pragma once
// A marker of the match screen's object; it holds and does nothing.
#include "engine/Component.h"

class ZUPvpMatch : public engine::Component {};

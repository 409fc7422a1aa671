#pragma once
// ZUArrowM: an arrow with its own template (picture, sound); it flies, hits
// and returns as ZUArrow does.
#include "weapons/ZUArrow.h"

class ZUArrowM : public ZUArrow {};

#pragma once
// An elliptic outline of `segments` pieces that starts and ends 20 degrees
// clockwise from its top. The points (local space, z -1) stand in for a line
// renderer's positions; start and end width 3.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class ZUCircleLine : public engine::Component {
public:
    int32_t segments = 36;
    float xradius = 100.0f;
    float yradius = 100.0f;
    float lineWidth = 3.0f;

    void CreatePoints();
    const std::vector<engine::Vec3>& GetPoints() const { return _points; }

protected:
    void start() override;

private:
    std::vector<engine::Vec3> _points;
};

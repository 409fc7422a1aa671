#pragma once
// The banner ad service stand-in: one banner view for an ad unit, loaded on
// request and shown or hidden. A load fills at once unless the fill is
// switched off (tests), in which case the view shows nothing.
#include <string>

namespace platform {

class BannerAds {
public:
    // The ad unit id, a deployment setting.
    explicit BannerAds(std::string unitId) : m_unitId(std::move(unitId)) {}

    // A new ad request into the view, which is then shown.
    void LoadAndShow();
    void Hide() { m_visible = false; }

    // Visible with an ad in it.
    bool IsShowing() const { return m_visible && m_filled; }
    bool IsVisible() const { return m_visible; }
    int Requests() const { return m_requests; }
    const std::string& UnitId() const { return m_unitId; }

    // Whether later loads fill.
    void SetFill(bool fill) { m_fillEnabled = fill; }

private:
    std::string m_unitId;
    bool m_visible = false;
    bool m_filled = false;
    bool m_fillEnabled = true;
    int m_requests = 0;
};

} // namespace platform

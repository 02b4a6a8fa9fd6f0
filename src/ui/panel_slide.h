// The two panels that slide out from the left edge of the banner: the maker's
// control panel (twelve steps) and the version panel (six). Each slide first
// brings the other panel in. Positions are in fifteenths of a pixel, the unit
// of the window's layout, so the steps are exact.
#pragma once

namespace ziglet {

// One panel with its tab, which is attached to its right edge.
struct SlidingPanel {
    int rest;     // left edge at rest
    int outLeft;  // left edge when out
    int step;
    int left;
    int tabLeft;
    bool out = false;

    void Move(int by) {
        left += by;
        tabLeft += by;
    }
};

struct PanelSlide {
    static constexpr int ControlRest = -4242;  // window coordinates
    static constexpr int VersionRest = -1680;  // banner coordinates, as the tabs

    SlidingPanel control{ControlRest, 150, 366, ControlRest, 75};
    SlidingPanel version{VersionRest, 150, 305, VersionRest, 180};

    // One tick of the control panel's slide. Returns true when it has ended.
    bool StepControlPanelSlide() { return Step(control, version); }
    // One tick of the version panel's slide, the mirror image.
    bool StepVersionPanelSlide() { return Step(version, control); }

private:
    // The other panel comes in first; then this one moves out or back in.
    static bool Step(SlidingPanel& panel, SlidingPanel& other) {
        if (other.out) {
            other.Move(-other.step);
            if (other.left == other.rest) other.out = false;
        }
        if (other.out) return false;
        const bool back = panel.out;
        panel.Move(back ? -panel.step : panel.step);
        if (panel.left != (back ? panel.rest : panel.outLeft)) return false;
        panel.out = !back;
        return true;
    }
};

}  // namespace ziglet

// The palette slide: the palette rises under the banner (or comes back down)
// in twelve equal steps while its backing slides sideways. Positions are in
// fifteenths of a pixel, the unit of the window's layout, so the steps are exact.
#pragma once

#include <cmath>

namespace ziglet {

struct MenuSlide {
    static constexpr int ShownTop = 1320;
    static constexpr int HiddenTop = -5640;
    static constexpr int TopStep = 580;
    static constexpr int BackingStep = 139;

    int menuTop = ShownTop;
    int backingLeft = 0;
    bool menuHidden = false;

    // One tick of the slide timer. Returns true when the slide has reached its end.
    bool Step() {
        if (menuHidden) {
            menuTop += TopStep;
            backingLeft += BackingStep;
            if (menuTop == ShownTop) {
                menuHidden = false;
                return true;
            }
        } else {
            menuTop -= TopStep;
            backingLeft -= BackingStep;
            if (menuTop == HiddenTop) {
                menuHidden = true;
                return true;
            }
        }
        return false;
    }

    static int Pixels(int fifteenths) { return int(std::lround(fifteenths / 15.0)); }
};

}  // namespace ziglet

// Two drawings compared as a teacher would look at them: the pixels each run
// drew (where its back buffer differs from the background it drew on), each
// counted as matched when the other drawing has a pixel within MatchRadius.
#pragma once

#include <QImage>

namespace ziglet {

constexpr int MatchRadius = 2;

struct DrawingMatch {
    int drawn = 0, drawnMatched = 0;        // the program's pixels
    int expected = 0, expectedMatched = 0;  // the solution's pixels
    // White, matched grey, the solution's missing red, the program's extra blue:
    // an 8-bit picture with those four colours.
    QImage difference;

    // Percentages; a drawing with no pixel has nothing unmatched.
    double DrawnPercent() const { return drawn ? 100.0 * drawnMatched / drawn : 100; }
    double ExpectedPercent() const { return expected ? 100.0 * expectedMatched / expected : 100; }
};

// Any sizes and formats: the field is the larger picture's; a null picture
// drew nothing.
DrawingMatch CompareDrawings(const QImage& drawn, const QImage& drawnBackground,
                             const QImage& expected, const QImage& expectedBackground);

// What a run drew and nothing else: the picture's pixels where it differs from
// the background, transparent elsewhere (ARGB32), as a task's target is shown.
QImage DrawnLayer(const QImage& picture, const QImage& background);

}  // namespace ziglet

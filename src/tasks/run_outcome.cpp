/*
 * Copies what a task check needs from a finished run: the back buffer, the background, the
 * turtle's place followed by each picture's place, and the printed lines. The failed and why
 * fields keep their defaults for the host to set.
 */
#include "tasks/run_outcome.h"

namespace ziglet {

RunOutcome OutcomeOf(const Machine& m) {
    RunOutcome outcome;
    outcome.backBuffer = m.stage.backBuffer.image();
    outcome.background = m.stage.backPicture;
    const TurtleState& t = m.stage.turtle;
    outcome.places.push_back({QStringLiteral("черепаха"), t.x, t.y, t.heading});
    for (int i = 1; i <= m.stage.PictureCount(); ++i) {
        const PictureRow& p = m.stage.pictures[i];
        // Picture coordinates are stored as text; text that is not a number reads as 0.
        outcome.places.push_back({p.name, p.x.toDouble(), p.y.toDouble(), p.angle.toDouble()});
    }
    outcome.printed = m.stage.printed;
    return outcome;
}

}  // namespace ziglet

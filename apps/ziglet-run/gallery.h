// ziglet-run --gallery: every program of a class run by a ziglet-run process
// of its own, several at once, and the results written as one HTML page. A
// program that crashes, hangs or cannot be read only shows so on the page.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

#include "expected_outcome.h"

namespace ziglet {

struct GalleryRequest {
    QByteArray page;                      // where the page goes
    std::vector<QByteArray> inputs;       // program files and folders of them
    QByteArray folder;                    // --folder, when given
    QByteArray task;                      // --task: each program checked against it
    std::optional<SolutionRun> solution;  // the task's solution, run once for all
    QStringList runOptions;               // the budgets and keys every run gets
    double maxSeconds = 60;               // a run still going well past it is killed
};

// ziglet-run's exit code: 0 when the page was written, 3 when it could not
// be or there was no program, 128 + N when signal N stopped the gallery.
int RunGallery(const GalleryRequest& request);

}  // namespace ziglet

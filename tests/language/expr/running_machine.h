// A machine in the middle of a run, on a given line, for the expression tests:
// faults name that line and stop the run.
#pragma once

#include <gtest/gtest.h>

#include "support/fake_host.h"

namespace ziglet {

class RunningMachine : public ::testing::Test {
protected:
    explicit RunningMachine(int line) {
        m.run.running = true;
        m.run.currentLine = line;
    }

    FakeHost host;
    Machine m{host};
};

}  // namespace ziglet

// What a task asks of a run beyond the language: random numbers that are the
// same in every run, and the words a line may begin with. A run without a
// task has neither.
#pragma once

#include <optional>
#include <vector>

namespace ziglet {

struct RunRules {
    std::optional<unsigned> randomSeed;  // none: seeded from the clock
    // The rows of LanguageWords whose commands a line may use; none: every word.
    std::optional<std::vector<int>> allowedWords;
    // A task's hidden solution leaves no backup.txt in the child's folder.
    bool writesBackup = true;
};

}  // namespace ziglet

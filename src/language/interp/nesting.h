// Blocks run inside blocks as recursive calls (loops, block conditions, one-line
// conditions inside one-line conditions, event bodies inside frames). Their depth
// is bounded so that a deeply nested program gets a message naming its line
// instead of overflowing the stack.
#pragma once

#include "core/machine.h"

namespace ziglet {

// How many levels may be open at once, over all interpreters together: far
// beyond any program a person writes. A level takes under 1 KB of stack in a
// release build and about 5 KB under AddressSanitizer, so even there the whole
// nest stays under 3 MB of the main thread's 8 MB.
constexpr int MaxBlockDepth = 500;

// One more level of nesting for as long as it lives.
class NestingLevel {
public:
    // One level too many reports "Слишком глубокая вложенность блоков." naming the
    // current line, and stops the run.
    explicit NestingLevel(Machine& m);
    ~NestingLevel() { --m_.run.blockDepth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

    bool Admitted() const { return admitted_; }

private:
    Machine& m_;
    bool admitted_;
};

}  // namespace ziglet

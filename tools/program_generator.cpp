// Programs made from a seed, for comparing two builds of ziglet-run: each seed
// gives one program and its ziglet-run options, the same on every machine.
//   program_generator FIRST_SEED COUNT FOLDER
// writes FOLDER/SEED.txt (UTF-8) and FOLDER/SEED.args (one line of options).
// The programs use every kind of line: variables and pictures, loops, one-line
// and block conditions, labels and jumps, keyboard events pressed by --key,
// backgrounds, sounds, prints and turtle moves; about one in eight has a
// mistake (an unknown word, a missing brace, a label that is not there ...) so
// that the messages are compared too. They never ask for a random number, and
// nearly all end within a few frames.
#include "program_generator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: program_generator FIRST_SEED COUNT FOLDER\n");
        return 2;
    }
    const uint64_t first = std::strtoull(argv[1], nullptr, 10);
    const uint64_t count = std::strtoull(argv[2], nullptr, 10);
    const std::string folder = argv[3];
    for (uint64_t seed = first; seed < first + count; ++seed) {
        std::string program, options;
        program_generator::Generator(seed).Make(program, options);
        const std::string name = folder + "/" + std::to_string(seed);
        std::ofstream text(name + ".txt", std::ios::binary), args(name + ".args", std::ios::binary);
        text << program;
        args << options << "\n";
        if (!text.flush() || !args.flush()) {
            std::fprintf(stderr, "program_generator: cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}

// The generator of tools/program_generator.cpp, which the tests also run to
// see that its programs use every command of the language.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace program_generator {

// The same numbers from a seed everywhere (the library's distributions differ
// between implementations).
class Dice {
public:
    // Neighbouring seeds must not give the same numbers shifted by one.
    explicit Dice(uint64_t seed) : state_(Mix(seed ^ 0x632BE59BD9B4E019ULL)) {}
    // Each call moves the state on by a fixed step and returns that state passed through Mix, so
    // the sequence depends only on the seed given to the constructor.
    uint64_t Next() { return Mix(state_ += 0x9E3779B97F4A7C15ULL); }
    // Gives a value in 0 to n-1 from the remainder of Next(); n must be above zero (n of 0 divides
    // by zero). Example: Next() of 17 with n of 6 gives 5.
    int Below(int n) { return int(Next() % uint64_t(n)); }
    // Both ends are included: Between(2, 14) is 2 + Below(13), so any of 2 to 14.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // True for 'percent' of the 100 equally likely values of Below(100): Chance(40) is true for 0
    // to 39. Chance(0) is never true and Chance(100) always is.
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        // The vector must not be empty, since Below(0) divides by zero. The result refers into
        // 'items', so that vector must outlive its use.
        return items[size_t(Below(int(items.size())))];
    }

private:
    // Shift-xor and multiply rounds, so that neighbouring states give unrelated outputs.
    static uint64_t Mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // The only state: every number drawn follows from the seed and from how many numbers were
    // drawn before.
    uint64_t state_;
};

// Declarations declares each of these with a 60% chance and falls back to "а" alone, so the
// program's set of variables changes from seed to seed.
inline const std::vector<std::string> VariableNames{"а", "б", "шаг", "счет", "длина", "x", "угол2"};
inline const std::vector<std::string> PictureNames{"кот", "мяч", "рыба", "птица"};
// Longer than PictureNames, so a picture may get a file of another name.
inline const std::vector<std::string> PictureFiles{
    "кот.bmp", "мяч.bmp", "рыба.bmp", "птица.bmp", "звезда.bmp", "ракета.bmp", "сердце.bmp"};
inline const std::vector<std::string> Backgrounds{"01.jpg", "02.jpg", "03.jpg",
                                                  "04.jpg", "05.jpg", "06.bmp"};
inline const std::vector<std::string> Sounds{"бип.wav", "монета.wav", "ой.wav", "нет.wav"};
inline const std::vector<std::string> Comparisons{"=", "<>", "<", ">", "<=", ">="};
inline const std::vector<std::string> Operators{"+", "-", "*", "/", "%", "^"};
// "int" is listed twice, so Pick returns it in 2 of 6 draws.
inline const std::vector<std::string> Functions{"sin", "cos", "int", "int", "atn", "exp"};
// The C++ literal "\\путь" holds one backslash.
inline const std::vector<std::string> Words{"привет", "очки: ", "x = ",  "Мир",
                                            "1 + 1",  "а,б",    "\\путь"};
// Key numbers go both into the event header and, through Make, into the matching --key options.
inline const std::vector<int> Keys{37, 38, 39, 40, 32, 65, 13};

class Generator {
public:
    explicit Generator(uint64_t seed) : dice_(seed) {}

    // Every choice comes from dice_ in call order, so reordering any call here or below changes
    // the output of every seed. Declarations runs first so that variables_ is filled before any
    // statement picks from it.
    void Make(std::string& program, std::string& options) {
        Declarations();
        // The number of top-level statements.
        const int statements = dice_.Between(2, 14);
        for (int i = 0; i < statements; ++i) Statement(0, false);
        // 40% of programs get 1 to 3 key events.
        const int events = dice_.Chance(40) ? dice_.Between(1, 3) : 0;
        std::vector<int> keys;
        for (int e = 0; e < events; ++e) {
            const int key = dice_.Pick(Keys);
            // A second event of a key is a mistake of its own.
            if (std::find(keys.begin(), keys.end(), key) != keys.end() && dice_.Chance(90))
                continue;
            // Only keys that got an event are pressed by Options. A kept duplicate is pushed twice
            // and so is pressed twice.
            keys.push_back(key);
            Event(key);
        }
        // Break runs after all lines are written so that its mistake can land anywhere in text_,
        // events included, but never among the counter declarations.
        if (dice_.Chance(12)) Break();
        // Text draws dice before Options does; swapping the two changes both results.
        program = Text();
        options = Options(keys);
    }

private:
    // Declarations first, as programs usually start; a picture gets its file at once.
    void Declarations() {
        for (const std::string& name : VariableNames)
            if (dice_.Chance(60)) {
                Line("переменная " + name);
                variables_.push_back(name);
            }
        // Guarantees variables_ is never empty, which Pick in Simple, Operand and Print needs.
        if (variables_.empty()) {
            Line("переменная а");
            variables_.push_back("а");
        }
        for (const std::string& name : PictureNames)
            if (dice_.Chance(30)) {
                Line("картинка " + name);
                pictures_.push_back(name);
                // The picture gets a file on the line after its declaration.
                Line(name + " = " + dice_.Pick(PictureFiles));
            }
    }

    std::string Number() {
        // Cases 0 to 2 each come 1 time in 6; the default covers 3 to 5, so half of all numbers
        // are 0 to 200. Case 1 with 42 and 7 gives "42.7".
        switch (dice_.Below(6)) {
            case 0:
                return std::to_string(dice_.Between(0, 9));
            case 1:
                return std::to_string(dice_.Between(0, 99)) + "." +
                       std::to_string(dice_.Between(0, 9));
            case 2:
                return std::to_string(dice_.Between(-50, 50));
            default:
                return std::to_string(dice_.Between(0, 200));
        }
    }

    std::string Operand(int depth) {
        // From depth 2 on only cases 0 to 3 are possible, none of which calls Expression, so
        // nesting stops: Operand(0) → Expression(1) → Operand(1) → Expression(2) → Operand(2) and
        // no further.
        switch (dice_.Below(depth > 1 ? 4 : 7)) {
            case 0:
            case 1:
                return Number();
            case 2:
                return dice_.Pick(variables_);
            case 3:
                // A picture's coordinate is offered only when a picture was declared; otherwise
                // the turtle's is used.
                if (!pictures_.empty() && dice_.Chance(40))
                    return dice_.Pick(pictures_) + "." + (dice_.Chance(50) ? "x" : "y");
                // 30% "угол", and the remaining 70% is split evenly between "x" and "y", 35% each.
                return std::string("черепаха.") + (dice_.Chance(30)   ? "угол"
                                                   : dice_.Chance(50) ? "x"
                                                                      : "y");
            case 4:
                return "(" + Expression(depth + 1) + ")";
            case 5:
                return dice_.Pick(Functions) + "(" + Expression(depth + 1) + ")";
            default:
                // Reached only by case 6, so never from depth 2 on.
                return dice_.Chance(20) ? "датчик" : Number();
        }
    }

    std::string Expression(int depth = 0) {
        std::string e = Operand(depth);
        // Up to two more operators at the top level and at most one inside nested expressions.
        for (int n = dice_.Below(depth > 0 ? 2 : 3); n > 0; --n) {
            // Powers of large numbers stop a run; keep them rare.
            std::string op = dice_.Pick(Operators);
            // "^" is picked 1 time in 6 and kept 30% of that, so about 1 operator in 20 is a
            // power.
            if (op == "^" && dice_.Chance(70)) op = "*";
            // Variables start at 0: a division by one is mostly by a number.
            const bool divides = op == "/" || op == "%";
            // In 90% of divisions the right side is a literal 1 to 9, never 0.
            const std::string right = divides && dice_.Chance(90)
                                          ? std::to_string(dice_.Between(1, 9))
                                          : Operand(depth + 1);
            // 80% with spaces around the operator, otherwise run together, as "а+3".
            e += (dice_.Chance(80) ? " " + op + " " : op) + right;
        }
        return e;
    }

    std::string Condition() {
        // Both sides start at depth 1, so each has at most one operator.
        return Expression(1) + " " + dice_.Pick(Comparisons) + " " + Expression(1);
    }

    std::string Coordinates() { return Expression(1) + ", " + Expression(1); }

    // One line that is not a block.
    std::string Simple() {
        const std::string var = dice_.Pick(variables_);
        // Cases 0 to 17 are listed; the six values 18 to 23 go to the default. The variable above
        // is picked before the switch on every call, even when unused, which keeps the dice order
        // the same.
        switch (dice_.Below(24)) {
            case 0:
            case 1:
                // One in ten spells the word with "ё".
                return std::string(dice_.Chance(90) ? "вперед " : "вперёд ") + Expression();
            case 2:
                return "назад " + Expression();
            case 3:
                return "направо " + Expression();
            case 4:
                return "налево " + Expression();
            case 5:
                return "место " + Coordinates();
            case 6:
                // The conditional chooses between "домой" and the whole "точка ..." line.
                return dice_.Chance(50) ? "домой" : "точка " + Coordinates();
            case 7:
                return dice_.Chance(50) ? "поднять перо" : "опустить перо";
            case 8:
                // Only the middle colour part is an expression; the others are literals 0 to 255.
                if (dice_.Chance(30))
                    return "цвет RGB(" + std::to_string(dice_.Between(0, 255)) + ", " +
                           Expression(1) + ", " + std::to_string(dice_.Between(0, 255)) + ")";
                return "цвет " +
                       (dice_.Chance(70) ? std::to_string(dice_.Between(0, 15)) : Expression(1));
            case 9:
                // Pen width 1 in 70% of lines, else 2 to 12.
                return "перо " + std::to_string(dice_.Chance(70) ? 1 : dice_.Between(2, 12));
            case 10:
            case 11:
                return var + " = " + Expression();
            case 12:
                return std::string("черепаха.") +
                       (dice_.Chance(40)   ? "угол"
                        : dice_.Chance(50) ? "x"
                                           : "y") +
                       " = " + Expression(1);
            case 13:
                return Print();
            case 14:
                return "пауза " + std::to_string(dice_.Between(0, 60));
            case 15:
                return std::string(dice_.Chance(50) ? "спрятать" : "показать") + " черепаху";
            case 16:
                return "фон = " +
                       (dice_.Chance(2) ? std::string("нет.jpg") : dice_.Pick(Backgrounds));
            case 17:
                return dice_.Chance(70) ? "очистить фон" : "звук = " + dice_.Pick(Sounds);
            default:
                // Without pictures the case still yields a line: a turn by a number.
                return pictures_.empty() ? "направо " + Number() : PictureLine();
        }
    }

    std::string PictureLine() {
        const std::string& p = dice_.Pick(pictures_);
        // Cases 0 to 8 are listed; 9 falls to the default, the y coordinate.
        switch (dice_.Below(10)) {
            case 0:
                return p + ".вперед " + Expression(1);
            case 1:
                return p + ".назад " + Expression(1);
            case 2:
                return p + (dice_.Chance(50) ? ".налево " : ".направо ") + Number();
            case 3:
                return p + ".место " + Coordinates();
            case 4:
                return p + ".угол = " + Expression(1);
            case 5:
                return p + ".x = " + Expression(1);
            case 6:
                // 90% give 0 or 1 (45% each); the rest give 3.
                return p + ".видимость = " + std::to_string(dice_.Chance(90) ? dice_.Below(2) : 3);
            case 7:
                return std::string(dice_.Chance(50) ? "спрятать " : "показать ") + p;
            case 8:
                if (dice_.Chance(70)) return "очистить " + p;
                return p + " = " +
                       (dice_.Chance(10) ? std::string("нет.bmp") : dice_.Pick(PictureFiles));
            default:
                return p + ".y = " + Expression(1);
        }
    }

    std::string Print() {
        // Half print a quoted word, half an expression.
        std::string what = dice_.Chance(50) ? "\"" + dice_.Pick(Words) + "\"" : Expression(1);
        // 40% join a variable or the quoted "!" with " + ".
        if (dice_.Chance(40)) what += " + " + (dice_.Chance(50) ? dice_.Pick(variables_) : "\"!\"");
        // 40% print at coordinates.
        if (dice_.Chance(40)) return "пиши " + Coordinates() + ", " + what;
        return "пиши " + what;
    }

    void Statement(int depth, bool inEvent) {
        // From depth 3 only kinds 0 to 9 occur, all single lines, which bounds nesting. At lower
        // depths 10 of 16 are lines, 2 are conditions, and loops of each kind 1 each.
        const int kind = dice_.Below(depth >= 3 ? 10 : 16);
        if (kind < 10) {
            Line(Simple(), depth);
        } else if (kind < 12) {
            If(depth, inEvent);
        } else if (kind == 12) {
            Repeat(depth, inEvent);
        } else if (kind == 13) {
            For(depth, inEvent);
        } else if (kind == 14) {
            While(depth, inEvent);
        } else if (!inEvent && depth == 0) {
            Jumps();
        } else {
            Line(Simple(), depth);
        }
    }

    void Body(int depth, bool inEvent, int least, int most) {
        // A least of 0 allows an empty body.
        for (int n = dice_.Between(least, most); n > 0; --n) Statement(depth, inEvent);
    }

    // "{" at the end of the header or on a line of its own.
    void Open(const std::string& header, int depth) {
        // 80% keep the brace on the header line.
        if (dice_.Chance(80)) {
            Line(header + " {", depth);
        } else {
            Line(header, depth);
            Line("{", depth);
        }
    }

    void Repeat(int depth, bool inEvent) {
        Open(std::string(dice_.Chance(70) ? "повторить " : "повторять ") +
                 std::to_string(dice_.Between(0, 8)),
             depth);
        Body(depth + 1, inEvent, 1, 4);
        // The closing brace is at the header's depth, not the body's.
        Line("}", depth);
    }

    void For(int depth, bool inEvent) {
        // A counter of its own, which no other line changes: the loop ends.
        const std::string counter = "для" + std::to_string(++counters_);
        // Goes to declarations_, which Text puts before all other lines, so the counter is
        // declared ahead of its loop wherever the loop sits. The counter is not added to
        // variables_, so no generated assignment touches it.
        declarations_ += "переменная " + counter + "\r\n";
        const int from = dice_.Between(-5, 10);
        // The end may lie below the start by up to 3, as from 4 to 1.
        const int to = from + dice_.Between(-3, 10);
        std::string header =
            "повторять для " + counter + " = " + std::to_string(from) + " до " + std::to_string(to);
        if (dice_.Chance(40))
            header += " шаг " + std::to_string(dice_.Chance(80) ? dice_.Between(1, 4) : -2);
        Open(header, depth);
        Body(depth + 1, inEvent, 1, 3);
        Line("}", depth);
    }

    // A counted "пока": the counter is a variable of its own.
    void While(int depth, bool inEvent) {
        const std::string counter = "пока" + std::to_string(++counters_);
        declarations_ += "переменная " + counter + "\r\n";
        Line(counter + " = 0", depth);
        // Counts from 0 up to a limit of 0 to 6.
        Open("повторять пока " + counter + " < " + std::to_string(dice_.Between(0, 6)), depth);
        Body(depth + 1, inEvent, 0, 3);
        // The increment is the body's last line and is written even after an empty body.
        Line(counter + " = " + counter + " + 1", depth + 1);
        Line("}", depth);
    }

    void If(int depth, bool inEvent) {
        // One-line form: both branches are single lines from Simple.
        if (dice_.Chance(50)) {
            std::string line = "если " + Condition() + " то " + Simple();
            if (dice_.Chance(50)) line += " иначе " + Simple();
            Line(line, depth);
            return;
        }
        Line("если " + Condition() + " то", depth);
        Body(depth + 1, inEvent, 0, 3);
        if (dice_.Chance(50)) {
            Line("иначе", depth);
            Body(depth + 1, inEvent, 0, 3);
        }
        // One block end in ten is capitalised.
        Line(dice_.Chance(90) ? "конец условия" : "Конец Условия", depth);
    }

    // A loop by a label and a jump back, and a jump forward over a line. Now
    // and then a label begins with a command's word.
    void Jumps() {
        // Numbered apart from counters_, so labels run 1, 2, ... on their own.
        const std::string n = std::to_string(++labels_);
        const std::string counter = "круг" + n;
        // One in five labels starts with the command word "назад", the other with "вперед".
        const std::string back = (dice_.Chance(80) ? "снова" : "назад") + n;
        const std::string ahead = (dice_.Chance(80) ? "дальше" : "вперед") + n;
        declarations_ += "переменная " + counter + "\r\n";
        // The counter is reset on the line before the label, so the backward jump is bounded.
        Line(counter + " = 0");
        Line(back + ":");
        // Body at depth 1 cannot call Jumps again, which needs depth 0.
        Body(1, false, 1, 3);
        Line(counter + " = " + counter + " + 1", 1);
        // Jumps back while the counter is below a limit of 1 to 6; with limit 3 the counter is 3
        // after the third pass and the jump is not taken.
        Line("если " + counter + " < " + std::to_string(dice_.Between(1, 6)) + " то перейти к " +
                 back,
             1);
        if (dice_.Chance(50)) {
            // Half the time a conditional jump skips the one line between it and its label.
            Line("если " + Condition() + " то перейти к " + ahead);
            Line(Simple(), 1);
            Line(ahead + ":");
        }
    }

    void Event(int key) {
        Line("событие нажата клавиша " + std::to_string(key));
        Body(1, true, 1, 4);
        // Events are always written at depth 0.
        Line("конец события");
    }

    // One mistake somewhere in the program.
    void Break() {
        // Offsets where lines begin. The loop stops before the last character, so the final "\n"
        // adds no offset past the end and every insertion lands before an existing line.
        std::vector<size_t> starts{0};
        for (size_t i = 0; i + 1 < text_.size(); ++i)
            if (text_[i] == '\n') starts.push_back(i + 1);
        const size_t at = starts[size_t(dice_.Below(int(starts.size())))];
        const std::vector<std::string> mistakes{"прыгни 10\r\n",         "}\r\n",
                                                "вперед неизвестно\r\n", "место 100\r\n",
                                                "пиши \"ой\r\n",         "перейти к нигде\r\n",
                                                "повторить 2 {\r\n",     "если 1 = 1 то\r\n",
                                                "вперед 1 / 0\r\n",      "переменная вперед\r\n",
                                                "конец события\r\n",     "иначе\r\n"};
        // 30% try to delete the first closing-brace line at or after the chosen offset; if there
        // is none, a line is inserted instead.
        if (dice_.Chance(30)) {
            // A closing line dropped instead.
            const size_t brace = text_.find("}\r\n", at);
            if (brace != std::string::npos) {
                text_.erase(brace, 3);
                return;
            }
        }
        // Inserted at a line start and ending in "\r\n", so the mistake is a line of its own.
        text_.insert(at, dice_.Pick(mistakes));
    }

    void Line(const std::string& line, int depth = 0) {
        // 80% indent by three spaces per depth, the rest not at all.
        std::string indent(size_t(dice_.Chance(80) ? depth * 3 : 0), ' ');
        text_ += indent + line;
        // 5% of lines get a trailing comment, 4% a blank line after.
        if (dice_.Chance(5)) text_ += "   ' заметка";
        text_ += "\r\n";
        if (dice_.Chance(4)) text_ += "\r\n";
    }

    std::string Text() {
        // Counter declarations come first, before the lines that use them.
        std::string t = declarations_ + text_;
        if (dice_.Chance(10))  // line feeds alone
            for (size_t i; (i = t.find("\r\n")) != std::string::npos;) t.erase(i, 1);
        return t;
    }

    std::string Options(const std::vector<int>& keys) {
        std::string o = dice_.Chance(90) ? "--dump " : "";
        // Without events 0 to 2 frames; with events 8 to 20. Each key is pressed at frame 1 to 8
        // and released 0 to 5 frames later: down 3 and Below of 4 give "--key 37@3-7".
        o += "--frames " + std::to_string(keys.empty() ? dice_.Below(3) : dice_.Between(8, 20));
        o += " --max-frames " + std::to_string(dice_.Between(50, 300));
        for (int key : keys) {
            const int down = dice_.Between(1, 8);
            o += " --key " + std::to_string(key) + "@" + std::to_string(down) + "-" +
                 std::to_string(down + dice_.Below(6));
        }
        if (dice_.Chance(20)) o += " --turbo off";
        return o;
    }

    Dice dice_;
    // variables_ holds only names from VariableNames, never loop or jump counters; pictures_ may
    // be empty.
    std::vector<std::string> variables_, pictures_;
    // declarations_ holds the counters' declarations and text_ all other lines; Text joins them.
    std::string declarations_, text_;
    // counters_ numbers For and While counters together; labels_ numbers the Jumps groups.
    int counters_ = 0, labels_ = 0;
};

}  // namespace program_generator

// A task a teacher sets: what to draw, the program that does it (hidden from
// the child), where to start, which words the child may use and how the two
// runs are compared.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ziglet {

// What of the two runs must agree.
enum class TaskCheck {
    Drawing,   // "рисунок": the back buffers' drawn pixels
    Position,  // "место": where the turtle and the pictures end, and their angles
    Text,      // "текст": the texts "пиши" printed
};

// A key held over frames of the run, as ziglet-run's --key CODE@A-B.
struct TaskKey {
    int code = 0;
    long long downBefore = 1;
    long long upAfter = 1;
};

struct Task {
    QString title;                 // "Название:"
    QString statement;             // "Задание:", a few sentences for the child
    QString solution;              // "Решение:", a program as the editor holds it (CR LF)
    QString starter;               // "Заготовка:", empty when none
    QStringList words;             // "Слова:", empty: every word
    std::vector<TaskCheck> checks  // "Проверка:"
        {TaskCheck::Drawing};
    std::vector<TaskKey> keys;  // "Клавиши:"
    long long frames = 0;       // "Кадры:", composed after the main program
};

}  // namespace ziglet

// A task's file, plain text a teacher writes in the editor: one-line fields,
// then sections, each headed by a line alone.
//
//   Название: Квадрат
//   Проверка: рисунок
//   Слова: вперед, направо, повторить
//   Задание:
//   Нарисуй квадрат со стороной 100.
//   Решение:
//   повторить 4 { вперед 100
//   направо 90 }
//
// Fields: Название, Проверка (рисунок, место, текст; several with commas),
// Слова, Клавиши (CODE@A-B, with commas), Кадры. Sections: Задание,
// Заготовка, Решение. The file is read as a program file is (Windows-1251 or
// UTF-8, any line ends).
#pragma once

#include <QByteArray>
#include <QString>

#include "tasks/task.h"

namespace ziglet {

// The task in the text, or why it is none: empty when it is one.
QString ParseTask(const QString& text, Task& task);
// The text of the task, lines joined with CR LF, as the editor holds a program.
QString TaskText(const Task& task);
// The bytes of a task's file, as the workbench saves a program.
QByteArray TaskFileBytes(const Task& task);
// The task in the file at `path`, or why it is none.
QString ReadTaskFile(const QString& path, Task& task);

}  // namespace ziglet

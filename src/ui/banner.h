// The top banner: the product's name, the file commands and the name
// of the open file.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

namespace ziglet {

class GraphicLabel;

class Banner : public QWidget {
    Q_OBJECT
public:
    explicit Banner(QWidget* parent);

    // New, Open, Save and Save as, in that order.
    GraphicLabel* fileCommand(int index) const { return commands_[index]; }
    QLabel* fileName() const { return fileName_; }
    // The program's earlier versions, after the file commands.
    GraphicLabel* historyCommand() const { return history_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<GraphicLabel*, 4> commands_{};
    GraphicLabel* history_;
    QLabel* fileName_;
};

}  // namespace ziglet

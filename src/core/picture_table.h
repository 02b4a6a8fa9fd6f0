// The picture table. Row 0 is the turtle's, whose sprite corner (x and y, 12
// pixels up and left of the turtle's centre) follows the turtle: a move only
// notes the centre, and the row's text is written when the row is read, so
// frames nobody sees cost no number texts. Every way to a row goes through
// here, so nothing reads the turtle's corner before it is written.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace ziglet {

// One picture. Row 0 of the table is the turtle.
struct PictureRow {
    QString name;
    QString file;  // full path of the image; empty until a file is assigned
    QString x = QStringLiteral("0");
    QString y = QStringLiteral("0");
    QString width = QStringLiteral("0");
    QString height = QStringLiteral("0");
    QString visible = QStringLiteral("1");  // "1" shown, any other text hidden
    QString angle = QStringLiteral("0");
};

class PictureTable {
public:
    using value_type = PictureRow;
    using iterator = std::vector<PictureRow>::iterator;
    using const_iterator = std::vector<PictureRow>::const_iterator;

    PictureRow& operator[](size_t i) {
        if (i == 0) WriteTurtleCorner();
        return rows_[i];
    }
    const PictureRow& operator[](size_t i) const {
        if (i == 0) WriteTurtleCorner();
        return rows_[i];
    }
    size_t size() const { return rows_.size(); }
    iterator begin() {
        WriteTurtleCorner();
        return rows_.begin();
    }
    iterator end() { return rows_.end(); }
    const_iterator begin() const {
        WriteTurtleCorner();
        return rows_.begin();
    }
    const_iterator end() const { return rows_.end(); }
    void assign(size_t count, const PictureRow& row) { rows_.assign(count, row); }
    void push_back(PictureRow row) { rows_.push_back(std::move(row)); }
    void resize(size_t count) { rows_.resize(count); }

    // The turtle's centre moved across (down): the row's x (y) follows.
    void TurtleMovedAcross(double centreX) { turtleX_ = centreX; }
    void TurtleMovedDown(double centreY) { turtleY_ = centreY; }
    // Makes this table hold what `now` holds, corner notes included, without
    // writing them. Fields that share their text already are left alone
    // rather than reassigned: most rows stay as they were between frames.
    void KeepFrom(const PictureTable& now);

private:
    void WriteTurtleCorner() const;

    // Written when read: a cache of what the notes below say.
    mutable std::vector<PictureRow> rows_{PictureRow{}};
    mutable std::optional<double> turtleX_, turtleY_;  // a centre not yet written into row 0
};

}  // namespace ziglet

/*
 * Writes the turtle's noted centre into row 0 only when a row is read, and copies another table
 * while leaving field texts that already share storage untouched.
 */
#include "core/picture_table.h"

#include "core/numbers.h"

namespace ziglet {

void PictureTable::WriteTurtleCorner() const {
    // A centre x of 100 becomes the corner "88", 12 pixels to the left.
    if (turtleX_) rows_[0].x = TrimmedNumberText(*turtleX_ - 12);
    if (turtleY_) rows_[0].y = TrimmedNumberText(*turtleY_ - 12);
    turtleX_.reset();
    turtleY_.reset();
}

void PictureTable::KeepFrom(const PictureTable& now) {
    turtleX_ = now.turtleX_;
    turtleY_ = now.turtleY_;
    // When the row counts differ, every row is copied whole.
    if (rows_.size() != now.rows_.size()) {
        rows_ = now.rows_;
        return;
    }
    static constexpr QString PictureRow::*Fields[] = {
        &PictureRow::name,  &PictureRow::file,   &PictureRow::x,       &PictureRow::y,
        &PictureRow::width, &PictureRow::height, &PictureRow::visible, &PictureRow::angle};
    for (size_t i = 0; i < now.rows_.size(); ++i)
        for (QString PictureRow::*field : Fields)
            if (!(rows_[i].*field).isSharedWith(now.rows_[i].*field))
                rows_[i].*field = now.rows_[i].*field;
}

}  // namespace ziglet

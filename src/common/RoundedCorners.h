#pragma once

class QWidget;

// Rounds chosen corners of a view by masking it with its current bounds.
// A later change of size does not update the mask.
namespace RoundedCorners {
enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };

// corners: an OR of Corner values; the corners not named stay square.
void setRoundedCorners(QWidget *view, int corners, double radius);
}

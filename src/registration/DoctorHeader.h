#pragma once

#include "platform/ui/Theme.h"

#include <QPixmap>

class QHBoxLayout;
class QLabel;
class QWidget;
class RemoteImageView;

// The theme-coloured head of the doctor screens: photo on the left, white
// text lines beside it, the favourite button on the right.
class DoctorHeader
{
public:
    // Paints header in the theme colour and gives its row.
    static QHBoxLayout *row(QWidget *header);
    // The 70-point photo, "NoPhoto" until a picture is set.
    static RemoteImageView *photoView(QWidget *header);
    static QPixmap noPhoto();
    // A white label on the header.
    static QLabel *label(QWidget *header, const char *name, TextStyle style);
};

#pragma once

#include "registration/models/RegistrationNote.h"

#include <QList>
#include <QString>

// The registration types the notice page offers, one button each, and what
// the page does with the button pressed. Rules only; the page shows them.
class RegistrationTypeButtons
{
public:
    struct Button
    {
        int tag = 0;       // what the pressed button carries
        int ghRegType = 0; // 1 appointment .. 4 appointment without payment
        QString digit;     // how HOS_RESERVATION_TYPE names the type
        QString objectName;
        QString title;
        QString event; // statistics event and label of a press
        QString label;
    };
    // Where a type button leads, by what the page's opener set.
    enum class Next { DoctorScreen, DepartmentChoice, DoctorList, Nothing };

    static QList<Button> buttons();
    // The type a button's tag fixes; 0 for a tag outside 3 to 6.
    static int ghRegTypeForTag(int tag);
    // The button of a tag, or nullptr.
    static const Button *buttonForTag(int tag);
    // Whether the hospital's HOS_RESERVATION_TYPE offers the button: the
    // text holds its digit anywhere.
    static bool isOffered(const QString &reservationType, const Button &button);
    // "用户须知" under PAY_MODE 2, else "挂号须知".
    static QString noticeTitle(const QString &payMode);
    static Next next(RegistrationNote::FromTag fromTag, int fromSingleHosOrArea);
    // The alert of a type button pressed before the agree control is ticked.
    static QString agreeFirstMessage();
};

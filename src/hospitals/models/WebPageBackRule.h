#pragma once

#include <QString>
#include <QUrl>

// Whether a web page screen's back step goes back inside its page or closes
// the screen.
class WebPageBackRule
{
public:
    // The general page: back inside it once it has left its start address.
    static bool goesBackInPage(const QUrl &current, const QString &startAddress);
    // The volunteer-clinic and news-centre pages: back inside them on a news detail page only.
    static bool detailGoesBackInPage(const QUrl &current);
    // Whether the page shown is the start address (or either is unknown).
    static bool isStartPage(const QUrl &current, const QString &startAddress);
};

#pragma once

#include "messages/models/StoredMessage.h"

#include <QRect>
#include <QString>

class QPainter;
class TableView;

// The look the message category rows share: the date above a white card on
// the screen's background. The cells paint with it; heights come from here.
class MessageCellPainter
{
public:
    static constexpr int kDateBand = 40;  // the date line above the card
    static constexpr int kSide = 10;      // card margin to the row's sides
    static constexpr int kPadding = 12;   // text inside the card
    static constexpr int kBottomGap = 10; // below the card

    // The role under which a row gives its stored message.
    static constexpr int kRowRole = Qt::UserRole + 1;
    static QVariant data(const StoredMessage &row, int role);

    // The body font and the height of a text wrapped to the card's text width in a table.
    static QFont bodyFont();
    static int textWidth(const TableView *table);
    static int bodyHeight(const QString &text, int textWidth);

    // Fills the row with the background and paints the date line; returns the card's rectangle.
    static QRect paintFrame(QPainter *painter, const QRect &row, const QString &dateText);
    // Paints text wrapped in rect, in the body font and colour.
    static void paintBody(QPainter *painter, const QRect &rect, const QString &text);
    // A "caption value" line of a card.
    static void paintField(QPainter *painter, const QRect &rect, const QString &caption, const QString &value);
    static void paintSeparator(QPainter *painter, int left, int right, int y);
};

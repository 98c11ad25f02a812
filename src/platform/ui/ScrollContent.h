#pragma once

#include <QString>

class QScrollArea;
class QWidget;

// A frameless, vertically scrolling area that fills a widget (a form longer
// than the phone's window); what the form shows goes into the content widget.
// The page moves as a phone's does: a wheel or a drag anywhere on it
// (PageScroller), over a text or a web page inside it too.
namespace ScrollContent {

// The content widget of a new scroll area filling owner.
QWidget *fill(QWidget *owner, const QString &areaName = QString());
// The scroll area that shows content.
QScrollArea *areaOf(QWidget *content);

} // namespace ScrollContent

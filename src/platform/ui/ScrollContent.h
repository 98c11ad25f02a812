#pragma once

#include <QString>

class QScrollArea;
class QWidget;

// A frameless, vertically scrolling area that fills a widget (a form longer
// than the phone's window); what the form shows goes into the content widget.
namespace ScrollContent {

// The content widget of a new scroll area filling owner.
QWidget *fill(QWidget *owner, const QString &areaName = QString());
// The scroll area that shows content.
QScrollArea *areaOf(QWidget *content);

} // namespace ScrollContent

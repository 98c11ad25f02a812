#include "platform/ui/ScrollContent.h"

#include "platform/ui/PageScroller.h"

#include <QScrollArea>
#include <QVBoxLayout>

QWidget *ScrollContent::fill(QWidget *owner, const QString &areaName)
{
    auto *scroll = new QScrollArea(owner);
    scroll->setObjectName(areaName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The owner's background shows through.
    scroll->viewport()->setAutoFillBackground(false);
    // A wheel or a drag anywhere on the page scrolls it, over its texts too.
    PageScroller::attach(scroll);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return content;
}

QScrollArea *ScrollContent::areaOf(QWidget *content)
{
    for (QWidget *w = content; w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            return area;
    return nullptr;
}

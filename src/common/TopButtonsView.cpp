#include "common/TopButtonsView.h"

#include "common/SelectableButton.h"
#include "common/TopButtonsViewClickDelegate.h"
#include "common/core/UserDefaultsUtils.h"
#include "platform/ui/Theme.h"

#include <QScrollArea>

namespace {
const QColor topButtonsLineColor(211, 211, 211);

QWidget *topButtonsLine(QWidget *parent, const QRectF &frame, const QString &name)
{
    auto *line = new QWidget(parent);
    line->setObjectName(name);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, topButtonsLineColor);
    line->setPalette(palette);
    line->setGeometry(frame.toAlignedRect());
    return line;
}

// "showAreaFlag" other than 0 turns the first button off; absent counts as 0.
bool topButtonsFirstEnabled()
{
    const QJsonValue flag = UserDefaultsUtils::valueWithKey(QStringLiteral("showAreaFlag"));
    if (flag.isUndefined() || flag.isNull())
        return true;
    return flag.toVariant().toInt() == 0;
}
}

TopButtonsView::TopButtonsView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TopButtonsView"));
    setGeometry(frame);
}

void TopButtonsView::configWithItemTitles(const QStringList &titles, float itemWidth)
{
    const qreal w = itemWidth;
    const qreal V = width();
    const qreal H = height();

    // A second configuration replaces the first.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    m_buttons.clear();

    m_scrollView = new QScrollArea(this);
    m_scrollView->setObjectName(QStringLiteral("scrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setGeometry(QRectF(0, 0, V, H - 0.5).toRect());
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("contentView"));
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    white.setColor(QPalette::Window, Qt::white);
    content->setPalette(white);
    content->setFixedSize(QSizeF(titles.size() * w, H).toSize());
    m_scrollView->setWidget(content);
    m_scrollView->viewport()->setAutoFillBackground(true);
    m_scrollView->viewport()->setPalette(white);

    // The picture's right 20 points keep their size; the rest stretches.
    const QString background = QStringLiteral("border-image: url(:/images/btnBck.svg) 0 20 0 0 stretch stretch;");
    const bool firstEnabled = topButtonsFirstEnabled();
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new SelectableButton(titles.at(i), content);
        button->setObjectName(QStringLiteral("button%1").arg(i));
        button->setTag(10 + i);
        button->setFont(Theme::systemFont(15));
        button->setGeometry(QRectF(i * w + 0.5, 0, w, H).toRect());
        const bool withPicture = i > 0 || firstEnabled;
        button->setStyleSheet(QStringLiteral("QPushButton { color: black; border: none; %1 }"
                                             "QPushButton:checked { color: %2; }")
                                  .arg(withPicture ? background : QString(), Theme::themeColor().name()));
        if (i == 0 && !firstEnabled)
            button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, button] { click(button); });
        m_buttons.append(button);
        if (i + 1 < titles.size())
            topButtonsLine(content, QRectF((i + 1) * w, 10, 0.5, H - 20), QStringLiteral("divider%1").arg(i));
    }
    topButtonsLine(this, QRectF(0, H - 0.5, V, 0.5), QStringLiteral("bottomLine"));
    m_scrollView->show();
}

QList<SelectableButton *> TopButtonsView::buttons() const
{
    QList<SelectableButton *> list;
    for (const QPointer<SelectableButton> &button : m_buttons)
        list.append(button.data());
    return list;
}

TopButtonsViewClickDelegate *TopButtonsView::delegate() const
{
    return m_delegate.get();
}

void TopButtonsView::setDelegate(TopButtonsViewClickDelegate *delegate)
{
    m_delegate.set(delegate);
}

void TopButtonsView::click(SelectableButton *button)
{
    if (!button)
        return;
    bool anySelected = false;
    for (const QPointer<SelectableButton> &each : std::as_const(m_buttons)) {
        if (each && each->isSelected()) {
            anySelected = true;
            each->setSelected(false);
        }
    }
    if (!anySelected)
        button->setSelected(true);
    if (TopButtonsViewClickDelegate *target = delegate())
        target->buttonsClick(button);
}

void TopButtonsView::clearAllButtonsSelectedState()
{
    for (const QPointer<SelectableButton> &each : std::as_const(m_buttons))
        if (each)
            each->setSelected(false);
}

void TopButtonsView::changeWithNewTitle(const QString &newTitle, const QString &oldTitle)
{
    for (const QPointer<SelectableButton> &each : std::as_const(m_buttons))
        if (each && each->text() == oldTitle)
            each->setText(newTitle);
}

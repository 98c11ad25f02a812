/*
 * Builds a titled grid of single-choice tag buttons sized to the window. configWithTitle lays out
 * a title label, a label naming the chosen tag, rows of three buttons and a hairline, then sizes
 * the view to fit. Items are kept in m_attributes, where flag "0" marks the chosen one. btnClick
 * rewrites the flags and selections so that only the tapped button is chosen.
 */
#include "common/TagView.h"

#include "common/SelectableButton.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QLabel>

namespace {
const QColor tagViewUnchosenBackground = QColor::fromRgbF(0.95f, 0.95f, 0.95f);
const QColor tagViewLineColor(211, 211, 211);
}

TagView::TagView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TagView"));
}

// The key window's width, or the phone size when no window is key.
int TagView::screenWidth()
{
    if (AppWindow *window = AppWindow::keyWindow())
        return window->width();
    return AppWindow::phoneSize().width();
}

QList<SelectableButton *> TagView::btns() const
{
    QList<SelectableButton *> buttons;
    // Buttons already deleted come back as null.
    for (const QPointer<SelectableButton> &button : m_btns)
        buttons.append(button.data());
    return buttons;
}

void TagView::configWithTitle(const QString &title, const QList<Item> &items)
{
    // A second configuration replaces the first.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    m_btns.clear();

    const qreal W = screenWidth();
    m_attributes = items;

    m_titleLabel = new PlainLabel(title, this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(Theme::font(TextStyle::Note));
    m_titleLabel->setGeometry(10, 0, 60, 30);

    m_tagLabel = new PlainLabel(this);
    m_tagLabel->setObjectName(QStringLiteral("tagLabel"));
    Theme::setTextStyle(m_tagLabel, TextStyle::Note, Theme::themeColor());
    m_tagLabel->setGeometry(70, 0, std::max(0, int(W) - 70), 30);

    // Three columns with 20-point gaps: at width 375, each is (375 - 100) / 3 ≈ 91.7 wide.
    const qreal w = (W - 20 - 80) / 3;
    const qreal h = 25;
    qreal x = 10;
    qreal y = 30;
    for (int i = 0; i < items.size(); ++i) {
        const Item &item = items.at(i);
        auto *button = new SelectableButton(item.name, this);
        button->setObjectName(QStringLiteral("tag%1").arg(i));
        // The offset of 1000 lets btnClick map a button back to its item.
        button->setTag(1000 + i);
        button->setFont(Theme::font(TextStyle::Note));
        button->setGeometry(QRectF(x, y, w, h).toRect());
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; color: black; background: %1; }"
                                             "QPushButton:checked { color: white; background: %2; }")
                                  .arg(tagViewUnchosenBackground.name(), Theme::themeColor().name()));
        connect(button, &QPushButton::clicked, this, [this, button] { btnClick(button); });
        // Flag "0" marks the chosen item; if several carry it, they all start selected and the
        // label shows the last.
        if (item.flag == QLatin1String("0")) {
            button->setSelected(true);
            m_tagLabel->setText(item.name);
        }
        m_btns.append(button);

        x += w + 20;
        // Wraps when the next button would end past 10 points from the right. At width 375, a
        // fourth button would start at 345 and end past 365, so each row holds three.
        if (x + w > W - 10) {
            x = 10;
            y += 35;
        }
    }
    y += 35;

    m_line = new QWidget(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setAutoFillBackground(true);
    QPalette linePalette = m_line->palette();
    linePalette.setColor(QPalette::Window, tagViewLineColor);
    m_line->setPalette(linePalette);
    // toAlignedRect rounds the half-point line out to a whole pixel, and the view's height
    // includes it.
    m_line->setGeometry(QRectF(0, y, W, 0.5).toAlignedRect());

    setGeometry(QRectF(0, 0, W, y + 0.5).toAlignedRect());
}

void TagView::btnClick(SelectableButton *button)
{
    if (!button)
        return;
    for (const QPointer<SelectableButton> &each : std::as_const(m_btns)) {
        if (!each)
            continue;
        // Buttons whose tag doesn't map into m_attributes are skipped.
        const int index = each->tag() - 1000;
        if (index < 0 || index >= m_attributes.size())
            continue;
        Item &item = m_attributes[index];
        const bool chosen = each == button;
        // Every valid item's flag is rewritten, "0" for the tapped one and "1" for the rest, so
        // the flags match the selection.
        item.flag = chosen ? QStringLiteral("0") : QStringLiteral("1");
        each->setSelected(chosen);
        if (chosen)
            m_tagLabel->setText(item.name);
    }
}

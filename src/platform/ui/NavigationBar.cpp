/*
 * Paints the bar in the theme colour and builds it from a row holding the back button (once
 * created), the left box, a stretch and the right box. The title label sits outside that row and
 * is placed by hand in layoutTitle, which runs after each setItems and each resize. setItems
 * rebuilds both sides from the top NavigationItem every time. It empties the old layout entries,
 * makes a QToolButton for each plain item, wired to that item's trigger and recorded in m_buttons,
 * and adds custom views as they are. It then decides whether the back button shows and what text
 * it carries.
 */
#include "platform/ui/NavigationBar.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {
// One icon size for the back arrow and every item icon.
const QSize kBarIconSize(22, 22);

void styleButton(QToolButton *button)
{
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(Theme::barButtonFont());
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(kBarIconSize);
    button->setStyleSheet(
        QStringLiteral("QToolButton { color: white; border: none; background: transparent; padding: 0 4px; }"
                       "QToolButton:disabled { color: rgba(255,255,255,110); }"));
}
}

NavigationBar::NavigationBar(QWidget *parent)
    : QWidget(parent), m_title(new PlainLabel(this)), m_leftBox(new QWidget(this)), m_rightBox(new QWidget(this)),
      m_left(new QHBoxLayout(m_leftBox)), m_right(new QHBoxLayout(m_rightBox))
{
    setObjectName(QStringLiteral("navigationBar"));
    setFixedHeight(barHeight());

    m_title->setObjectName(QStringLiteral("navigationTitle"));
    m_title->setFont(Theme::titleFont());
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents); // taps reach the items below it
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, Theme::barTextColor());
    m_title->setPalette(titlePalette);

    for (QHBoxLayout *side : {m_left, m_right}) {
        side->setContentsMargins(0, 0, 0, 0);
        side->setSpacing(4);
    }

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(0);
    row->addWidget(m_leftBox);
    // The stretch pushes the two boxes to the edges; the title is laid over the gap, not in the
    // row.
    row->addStretch(1);
    row->addWidget(m_rightBox);
}

void NavigationBar::setItems(NavigationItem *top, NavigationItem *previous)
{
    m_title->setText(top ? top->title() : QString());

    const QList<BarButtonItem *> left = top ? top->leftBarButtonItems() : QList<BarButtonItem *>{};
    // Hidden right items only go missing from the bar; the NavigationItem still holds them.
    const QList<BarButtonItem *> right =
        top && !top->hidesRightItems() ? top->rightBarButtonItems() : QList<BarButtonItem *>{};
    // Custom views the new items still use are kept, so clearSide neither hides nor unparents them
    // before fillSide adds them again.
    QList<QWidget *> keep;
    for (BarButtonItem *item : left + right)
        if (item->customView())
            keep.append(item->customView());
    // Cleared first, because the old buttons are on their way to deletion.
    m_buttons.clear();
    clearSide(m_left, keep);
    clearSide(m_right, keep);
    // Cleared only after clearSide, which needs the old list to tell custom views from generated
    // buttons.
    m_customViews.clear();
    fillSide(m_left, left);
    fillSide(m_right, right);

    // The back button appears only with a screen below, no left items on top, and the top not
    // hiding it.
    const bool showsBack = top && previous && left.isEmpty() && !top->hidesBackButton();
    if (showsBack) {
        QString text;
        // A back item's title wins even when it is empty, which gives the arrow alone; without
        // one, an empty previous title falls back to defaultBackTitle().
        if (BarButtonItem *back = previous->backBarButtonItem())
            text = back->title();
        else
            text = previous->title().isEmpty() ? defaultBackTitle() : previous->title();
        QToolButton *back = backButton();
        back->setText(text);
        back->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        back->show();
    } else if (m_back) {
        m_back->hide();
    }
    // The side widths may have changed, so the title is placed again.
    layoutTitle();
}

QToolButton *NavigationBar::backButton()
{
    // Made when first needed: a stack's root never shows it, and its style
    // sheet and icon are not worth a launch's first frame.
    if (!m_back) {
        m_back = new QToolButton(this);
        m_back->setObjectName(QStringLiteral("navigationBackButton"));
        styleButton(m_back);
        m_back->setIcon(SvgImage::icon(backArrowPath(), kBarIconSize, Theme::barTextColor()));
        m_back->hide();
        connect(m_back, &QToolButton::clicked, this, &NavigationBar::backRequested);
        // layout() is the row from the constructor; index 0 puts the arrow before the left box.
        static_cast<QHBoxLayout *>(layout())->insertWidget(0, m_back);
    }
    return m_back;
}

QAbstractButton *NavigationBar::buttonForItem(const BarButtonItem *item) const
{
    // Items shown as custom views, and items not on the bar, give nullptr.
    return m_buttons.value(item, nullptr);
}

void NavigationBar::clearSide(QHBoxLayout *side, const QList<QWidget *> &keep)
{
    // takeAt(0) is repeated until it returns null; deleting the entry frees only the layout
    // wrapper, not its widget.
    while (QLayoutItem *entry = side->takeAt(0)) {
        QWidget *w = entry->widget();
        delete entry;
        // Stretch entries carry no widget, and kept widgets stay with their box.
        if (!w || keep.contains(w))
            continue;
        if (m_customViews.contains(w)) {
            // Custom views belong to their item: hand them back untouched.
            w->hide();
            w->setParent(nullptr);
        } else {
            // The bar changes from inside a button's own click (a bar button
            // that pushes or pops): the button must outlive that event.
            w->hide();
            // With its name cleared, a button waiting for deletion no longer matches a findChild
            // by that name.
            w->setObjectName(QString());
            w->deleteLater();
        }
    }
}

void NavigationBar::fillSide(QHBoxLayout *side, const QList<BarButtonItem *> &items)
{
    for (BarButtonItem *item : items) {
        if (QWidget *custom = item->customView()) {
            m_customViews.append(custom);
            side->addWidget(custom);
            custom->show();
            continue;
        }
        // Parented to the side's box, so a later clearSide deletes it.
        auto *button = new QToolButton(side->parentWidget());
        styleButton(button);
        if (!item->objectName().isEmpty())
            button->setObjectName(item->objectName());
        button->setText(item->title());
        if (!item->imagePath().isEmpty()) {
            button->setIcon(SvgImage::icon(item->imagePath(), kBarIconSize, Theme::barTextColor()));
            // With a title as well, the text stays beside the icon, as set by styleButton.
            if (item->title().isEmpty())
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        if (item->style() == BarButtonItem::Style::Done) {
            QFont font = button->font();
            font.setBold(true);
            button->setFont(font);
        } else if (item->style() == BarButtonItem::Style::Bordered) {
            // This replaces the whole style sheet that styleButton set.
            button->setStyleSheet(Theme::borderedBarButtonStyle());
        }
        // Read only at build time; a change to the item reaches the bar through a new setItems
        // call.
        button->setEnabled(item->isEnabled());
        connect(button, &QToolButton::clicked, item, &BarButtonItem::trigger);
        side->addWidget(button);
        button->show();
        m_buttons.insert(item, button);
    }
}

void NavigationBar::layoutTitle()
{
    // Centred on the bar, clear of the widest side.
    const int sideWidth =
        std::max(m_leftBox->sizeHint().width() + (m_back && m_back->isVisibleTo(this) ? m_back->sizeHint().width() : 0),
                 m_rightBox->sizeHint().width())
        + 10;
    // Sides wider than half the bar leave the title a zero width, never a negative one.
    const int width = std::max(0, this->width() - 2 * sideWidth);
    m_title->setGeometry(sideWidth, 0, width, height());
    // Kept above the row's widgets; taps pass through it, as set in the constructor.
    m_title->raise();
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::themeColor());
}

void NavigationBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTitle();
}

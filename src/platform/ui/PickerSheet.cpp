/*
 * Shows a picker inside a PickerInputView on a dimming overlay, either docked along the bottom or
 * centred with a short swell. The constructor routes the input view's done, cancelled and
 * abandoned signals to close(true), close(false) and abandon. close picks the handler set by
 * setHandlers, then abandon marks the sheet closed, hides it and schedules its deletion. Shown
 * sheets are kept in a file-wide list that visibleSheets filters.
 */
#include "platform/ui/PickerSheet.h"

#include "platform/ui/PickerInputView.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>

namespace {
// QPointer entries turn null once a sheet is deleted, so visibleSheets can skip them.
QList<QPointer<PickerSheet>> &openSheets()
{
    static QList<QPointer<PickerSheet>> list;
    return list;
}
}

PickerSheet::PickerSheet(QWidget *picker, const QString &title, const QString &doneTitle)
    : m_picker(picker), m_input(new PickerInputView(picker, doneTitle, this)), m_title(new PlainLabel(title))
{
    setObjectName(QStringLiteral("pickerSheet"));
    setDimColor(QColor(0, 0, 0, 77));
    m_title->setObjectName(QStringLiteral("pickerTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(Theme::systemFont(15));
    // Between the bar's buttons, centred, with room on both sides.
    if (auto *bar = qobject_cast<QBoxLayout *>(m_input->cancelButton()->parentWidget()->layout())) {
        // The title goes in at index 2 with a stretch right after it at index 3. If the bar's
        // layout is not a QBoxLayout, no title is shown at all.
        bar->insertWidget(2, m_title, 0, Qt::AlignCenter);
        bar->insertStretch(3, 1);
    }
    // Lambdas are needed because close is private and takes the confirmed flag.
    connect(m_input, &PickerInputView::done, this, [this] { close(true); });
    connect(m_input, &PickerInputView::cancelled, this, [this] { close(false); });
    // Goes straight to abandon, so neither handler runs.
    connect(m_input, &PickerInputView::abandoned, this, &PickerSheet::abandon);
}

void PickerSheet::setHandlers(std::function<void()> done, std::function<void()> cancelled)
{
    m_done = std::move(done);
    m_cancelled = std::move(cancelled);
}

void PickerSheet::showFrom(QWidget *origin)
{
    attachTo(origin ? origin->window() : defaultHost());
    m_input->closeWithScreenOf(origin);
    // The input is placed before it is shown, so it appears at its final geometry.
    placeInput();
    m_input->show();
    openSheets().append(this);
}

void PickerSheet::showCentredFrom(QWidget *origin)
{
    // This is set before showFrom, because placeInput inside showFrom reads it to centre the input
    // instead of docking it.
    m_centred = true;
    const QSize size = m_picker->sizeHint();
    // Hides the cancel/confirm bar. In this mode the picker confirms through confirm().
    m_input->cancelButton()->parentWidget()->hide();
    // The picker paints its own (rounded) background.
    m_input->setAutoFillBackground(false);
    m_input->resize(size);
    showFrom(origin);
    // The pop: a short swell before the picker settles at its size.
    const QRect settled = m_input->geometry();
    // Scales about the same centre and truncates to int. For example, 200x100 at 1.1 gives 220x110
    // with the same centre.
    auto swollen = [&](double scale) {
        QRect r(0, 0, int(settled.width() * scale), int(settled.height() * scale));
        r.moveCenter(settled.center());
        return r;
    };
    // The animation is parented to the input and deleted when it stops. Over 100 ms it starts 10%
    // larger, is 5% larger at a third of the way, and holds the settled size from 0.66 to the end.
    auto *pop = new QPropertyAnimation(m_input, "geometry", m_input);
    pop->setDuration(100);
    pop->setKeyValueAt(0, swollen(1.1));
    pop->setKeyValueAt(0.33, swollen(1.05));
    pop->setKeyValueAt(0.66, settled);
    pop->setKeyValueAt(1, settled);
    pop->start(QAbstractAnimation::DeleteWhenStopped);
}

QList<PickerSheet *> PickerSheet::visibleSheets()
{
    QList<PickerSheet *> list;
    for (const auto &sheet : openSheets()) {
        // A closed sheet may still exist while its deletion is pending, so both checks are needed.
        if (sheet && !sheet->m_closed)
            list.append(sheet);
    }
    return list;
}

QString PickerSheet::title() const
{
    return m_title->text();
}

void PickerSheet::placeInput()
{
    // Keeps the input's current size and centres it in the overlay.
    if (m_centred) {
        QRect centred(QPoint(), m_input->size());
        centred.moveCenter(rect().center());
        m_input->setGeometry(centred);
        return;
    }
    // Docked mode uses the full width and a fixed 260-pixel height against the bottom edge. For
    // example, an overlay 800 high puts the input at y 540.
    const int height = 44 + 216;
    m_input->setGeometry(0, this->height() - height, width(), height);
}

void PickerSheet::resizeEvent(QResizeEvent *event)
{
    OverlayView::resizeEvent(event);
    placeInput();
}

void PickerSheet::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_input->geometry().contains(event->position().toPoint()))
        close(false);
}

void PickerSheet::close(bool confirmed)
{
    // Only the first of confirm, cancel or abandon counts. Later calls do nothing.
    if (m_closed)
        return;
    // The handler runs after the sheet is marked closed and hidden, so visibleSheets already
    // leaves it out and the handler may open another sheet.
    const auto handler = confirmed ? m_done : m_cancelled;
    abandon();
    if (handler)
        handler();
}

void PickerSheet::abandon()
{
    if (m_closed)
        return;
    m_closed = true;
    hide();
    // deleteLater rather than delete, because this is usually reached from a signal of the input
    // view, which is still on the stack.
    deleteLater();
}

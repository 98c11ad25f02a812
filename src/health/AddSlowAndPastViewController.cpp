/*
 * Builds and runs the form for one history entry. viewDidLoad lays out the date, name and
 * description blocks and the date picker. The first viewWillAppear then sets the kind's texts and
 * name picker from the from and edit tags, so the tags must be set before the view first appears.
 * A confirmed allergen pick stores its code. Saving checks the fields with
 * HistoryEntryForm::missing, builds the request from the stored person id, the fields and the
 * edited entry, and pops this screen once the service succeeds.
 */
#include "health/AddSlowAndPastViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/DatePickerWheel.h"
#include "platform/ui/DependentWheel.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PickerInputView.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "platform/ui/WheelPicker.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using FromTag = HistoryEditor::FromTag;
using EditTag = HistoryEditor::EditTag;

namespace {
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");

// The current time from Clock serves as the date picker's upper bound, its starting value and the
// field's first text.
QDateTime nowInZone()
{
    return Clock::now();
}

// Makes a filled block of fixed height holding a 75 by 21 label; the label goes out through the
// pointer, and fieldRow or the description layout places it later.
QWidget *block(QWidget *parent, int height, QLabel **label)
{
    auto *box = new QWidget(parent);
    box->setFixedHeight(height);
    Theme::fill(box, Theme::cellColor());
    *label = new PlainLabel(box);
    (*label)->setFixedSize(75, 21);
    Theme::setTextColor(*label, Theme::themeColor());
    return box;
}

// The field and its arrow in one line beside the block's label.
void fieldRow(QWidget *box, QLabel *label, QWidget *field, QLabel *arrow)
{
    // The label, the stretching field and the arrow share one row; the trailing stretch keeps that
    // row at the top of the block.
    field->setFixedHeight(21);
    arrow->setFixedSize(9, 15);
    auto *row = new QHBoxLayout;
    row->setSpacing(5);
    row->addWidget(label);
    row->addWidget(field, 1);
    row->addWidget(arrow, 0, Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 10, 6, 0);
    layout->addLayout(row);
    layout->addStretch(1);
}
} // namespace

AddSlowAndPastViewController::AddSlowAndPastViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("AddSlowAndPastViewController"));
}

// Returns the allergen wheel for an allergy and the chronic wheel otherwise; either is null until
// setUpForKind creates it, and the chronic one stays null for a past illness or a fixed chronic
// name.
WheelPicker *AddSlowAndPastViewController::nameWheel() const
{
    if (m_fromTag == FromTag::Allergy)
        return m_allergenWheel;
    return m_chronicWheel;
}

// Builds only the widgets shared by every kind; the kind's texts and name picker wait for the
// first viewWillAppear, so tags set between loading and appearing still take effect.
void AddSlowAndPastViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Theme::fill(this, Theme::backgroundColor());
    QWidget *content = ScrollContent::fill(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 12, 0, 12);
    layout->setSpacing(1);

    QWidget *dateBlock = block(content, 42, &m_dateLabel);
    m_dateLabel->setObjectName(QStringLiteral("dateLabel"));
    m_dateField = new QLineEdit(dateBlock);
    m_dateField->setObjectName(QStringLiteral("dateField"));
    m_dateField->setFrame(false);
    QLabel *dateArrow = new PlainLabel(dateBlock);
    dateArrow->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/cellImage.svg"), QSize(9, 15)));

    QWidget *nameBlock = block(content, 42, &m_nameLabel);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameField = new QLineEdit(nameBlock);
    m_nameField->setObjectName(QStringLiteral("nameField"));
    m_nameField->setFrame(false);
    // A disease named by its list is shown, not greyed out.
    m_nameField->setStyleSheet(QStringLiteral("QLineEdit:disabled { color: %1; background: transparent; }")
                                   .arg(Theme::css(Theme::textColor())));
    m_nameArrow = new PlainLabel(nameBlock);
    m_nameArrow->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/cellImage.svg"), QSize(9, 15)));

    // The 168-high description block leaves room for the 148-high text view whose height is set
    // below.
    QWidget *descriptionBlock = block(content, 168, &m_descriptionLabel);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_description = new QPlainTextEdit(descriptionBlock);
    m_description->setObjectName(QStringLiteral("descriptionView"));
    m_description->setFrameShape(QFrame::NoFrame);
    m_description->setFont(Theme::font(TextStyle::Prominent));
    setDescriptionColor(Theme::themeColor());
    // The filter recolours the text on first focus and makes Return leave the field.
    m_description->installEventFilter(this);

    fieldRow(dateBlock, m_dateLabel, m_dateField, dateArrow);
    fieldRow(nameBlock, m_nameLabel, m_nameField, m_nameArrow);
    // The label keeps the line of the other blocks; the text starts higher.
    m_description->setFixedHeight(148);
    auto *labelColumn = new QVBoxLayout;
    labelColumn->setContentsMargins(0, 8, 0, 0);
    labelColumn->addWidget(m_descriptionLabel);
    labelColumn->addStretch(1);
    auto *descriptionRow = new QHBoxLayout(descriptionBlock);
    descriptionRow->setContentsMargins(10, 2, 10, 0);
    descriptionRow->setSpacing(0);
    descriptionRow->addLayout(labelColumn);
    descriptionRow->addWidget(m_description, 1, Qt::AlignTop);

    layout->addWidget(dateBlock);
    layout->addSpacing(1);
    layout->addWidget(nameBlock);
    layout->addSpacing(1);
    layout->addWidget(descriptionBlock);
    layout->addStretch(1);

    // The date: from 1970 to today; only a confirmed pick changes the field.
    DatePickerModel dateModel(DatePickerModel::Mode::Date);
    // The minimum is the epoch in UTC, so no earlier day can be picked.
    dateModel.setMinimum(QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc()));
    dateModel.setMaximum(nowInZone());
    dateModel.setDate(nowInZone());
    m_dateWheel = new DatePickerWheel(dateModel);
    m_dateInput = new PickerInputView(m_dateWheel, QStringLiteral("确定"), this);
    m_dateInput->attachTo(m_dateField);
    // The field follows the wheel only on done; a cancelled pick leaves the shown text as it was.
    connect(m_dateInput, &PickerInputView::done, this,
            [this] { m_dateField->setText(m_dateWheel->model().text(kDateFormat)); });
    // Until something is picked, the field shows today in the yyyy/MM/dd form.
    m_dateField->setText(nowInZone().toString(kDateFormat));

    auto *save = new BarButtonItem(QStringLiteral("保存"));
    save->setObjectName(QStringLiteral("btnSave"));
    save->setStyle(BarButtonItem::Style::Done);
    connect(save, &BarButtonItem::triggered, this, &AddSlowAndPastViewController::saveButton);
    navigationItem()->setRightBarButtonItem(save);
}

void AddSlowAndPastViewController::setDescriptionColor(const QColor &color)
{
    // The placeholder keeps its own grey whatever colour the text takes.
    QPalette palette = m_description->palette();
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::PlaceholderText, Theme::placeholderTextColor());
    m_description->setPalette(palette);
}

bool AddSlowAndPastViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Writing where the placeholder stood is the patient's own text: in the text colour.
    if (watched == m_description && event->type() == QEvent::FocusIn && m_description->document()->isEmpty())
        setDescriptionColor(Theme::textColor());
    if (watched == m_description && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return ends the description; it never breaks a line.
            m_description->clearFocus();
            return true;
        }
    }
    // Every other event goes on to the base filter; a Return press was consumed above, so no
    // newline reaches the text.
    return BaseViewController::eventFilter(watched, event);
}

void AddSlowAndPastViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The flag limits setUpForKind to the first appearance; coming back from another screen would
    // otherwise make a second name picker and reset the edited fields.
    if (!m_setUp) {
        m_setUp = true;
        setUpForKind();
    }
    // The title is set again on every appearance from the current tags.
    setTitle(HistoryEntryForm::title(m_fromTag, m_editTag));
}

void AddSlowAndPastViewController::setUpForKind()
{
    const HistoryEntryForm::Texts texts = HistoryEntryForm::texts(m_fromTag);
    m_dateLabel->setText(texts.dateLabel);
    m_nameLabel->setText(texts.nameLabel);
    m_descriptionLabel->setText(texts.descriptionLabel);
    m_nameField->setPlaceholderText(texts.namePlaceholder);
    m_description->setPlaceholderText(texts.descriptionPlaceholder);

    const bool edit = HistoryEntryForm::isEdit(m_editTag);
    // A chronic entry added to or edited within a named disease keeps that name: the field is
    // disabled and no picker is made for it.
    const bool fixedName =
        m_fromTag == FromTag::Chronic && (m_editTag == EditTag::AddToDisease || m_editTag == EditTag::EditInDisease);
    if (m_fromTag == FromTag::Allergy) {
        QList<DependentPickerModel::Group> groups;
        for (const HistoryEntryForm::AllergenKind &kind : HistoryEntryForm::allergens()) {
            QStringList names;
            for (const HistoryEntryForm::Allergen &allergen : kind.details)
                names << allergen.name;
            groups.append({kind.type, names});
        }
        // Two dependent columns, allergen kinds on the left and their allergens on the right,
        // follow the order of HistoryEntryForm::allergens(); nameConfirmed relies on that order to
        // map the chosen rows back to a code.
        m_allergenWheel = new DependentWheel(DependentPickerModel(groups));
        // The 130 to 180 stretch gives the name column the larger share; a 310-wide wheel splits
        // into about 130 and 180.
        m_allergenWheel->setColumnStretch(0, 130);
        m_allergenWheel->setColumnStretch(1, 180);
        m_nameInput = new PickerInputView(m_allergenWheel, QStringLiteral("确定"), this);
    } else if (m_fromTag == FromTag::Chronic && !fixedName) {
        m_chronicWheel = new WheelPicker(1);
        m_chronicWheel->setRows(0, HistoryEntryForm::chronicKinds());
        m_nameInput = new PickerInputView(m_chronicWheel, QStringLiteral("确定"), this);
    }
    if (m_nameInput) {
        m_nameInput->attachTo(m_nameField);
        connect(m_nameInput, &PickerInputView::done, this, &AddSlowAndPastViewController::nameConfirmed);
    }
    m_nameArrow->setVisible(m_nameInput != nullptr);
    m_nameField->setEnabled(!fixedName);

    // Adding to a disease starts with the disease name given by the caller.
    if (m_editTag == EditTag::AddToDisease)
        m_nameField->setText(m_slowName);
    if (edit) {
        const HistoryList::Kind kind = HistoryEntryForm::kind(m_fromTag);
        m_nameField->setText(HistoryList::nameText(m_historyDic, kind));
        m_description->setPlainText(HistoryList::description(m_historyDic, kind));
        // An edit keeps the entry's own day unless another is picked, always sent in the add form.
        if (const auto day = HistoryEntryForm::recordedDay(HistoryList::date(m_historyDic, kind))) {
            m_dateField->setText(day->toString(kDateFormat));
            // The picker starts at noon so that a zone shift of less than twelve hours keeps the
            // recorded day.
            m_dateWheel->setDate(QDateTime(*day, QTime(12, 0), Clock::serviceTimeZone()));
        }
    }
}

void AddSlowAndPastViewController::nameConfirmed()
{
    // The kind row indexes allergens() directly and the allergen row is range-checked, so a row
    // outside its kind leaves both the field and the code unchanged.
    if (m_fromTag == FromTag::Allergy && m_allergenWheel) {
        const DependentPickerModel &model = m_allergenWheel->model();
        const int kind = model.selectedRow(0);
        const int row = model.selectedRow(1);
        const HistoryEntryForm::AllergenKind &group = HistoryEntryForm::allergens().at(kind);
        if (row < 0 || row >= group.details.size())
            return;
        // Only a confirmed choice sets what is sent.
        m_chosenCode = group.details.at(row).code;
        m_nameField->setText(group.details.at(row).name);
    } else if (m_chronicWheel) {
        // A chronic pick sets only the shown name and keeps no code; value() gives an empty text
        // for a row outside the list.
        const int row = m_chronicWheel->selectedRow(0);
        if (row >= 0)
            m_nameField->setText(HistoryEntryForm::chronicKinds().value(row));
    }
}

HistoryEntryForm::Values AddSlowAndPastViewController::values() const
{
    // m_chosenCode is set only by an allergen pick and stays empty for the other kinds.
    return {m_dateField->text(), m_nameField->text(), m_description->toPlainText(), m_chosenCode};
}

void AddSlowAndPastViewController::saveButton()
{
    const HistoryEntryForm::Values current = values();
    // A null text means the fields are complete; any other text is the message to show.
    const QString missing = HistoryEntryForm::missing(m_fromTag, current);
    if (!missing.isNull()) {
        alert(missing);
        return;
    }
    const HistoryEntryForm::Request request =
        HistoryEntryForm::request(m_fromTag, m_editTag, Session::psnId(), current, m_historyDic);
    // Errors show as alerts. Success pops only while this screen is still on top, so a screen the
    // user has already left does not pop another one.
    auto call = api().call(request.funcode, request.args, RequestScope::Errors::Alert);
    call.withoutSystemCode().busy().userStarted().submits().success([this] {
        if (NavigationController *nav = navigationController(); nav && nav->topViewController() == this)
            nav->popViewControllerAnimated(true);
    });
    // Some requests also carry sysCode from the app configuration beside their arguments; it is
    // added on the same call after success was chained.
    if (request.systemCodeBeside)
        call.besideArgs({{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))}});
}

void AddSlowAndPastViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // Focus leaves both text inputs before the screen goes.
    m_nameField->clearFocus();
    m_description->clearFocus();
}

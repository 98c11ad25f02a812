/*
 * A report lookup form whose rows, pickers and checks follow settings read from configuration by
 * applyParameters, which runs on each appearance and from the person-change hook. The user fills
 * in name, ID number, card or report number and a day range. A number can be scanned through
 * CodeScannerViewController, whose text comes back as a CodeScanner notification. Submitting
 * checks sign-in, asks ReportLookupRules for the first problem, may show the hospital's
 * confirmation, and then sends the query. Only a successful answer opens MyReportsViewController
 * with the same filters. The form keeps two TimePickers and lends one to a PickerSheet each time a
 * picker opens.
 */
#include "reports/NewInputViewController.h"

#include "common/FormRow.h"
#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "hospitals/models/HospitalChoice.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/foundation/ServiceCalendar.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PickerSheet.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"
#include "reports/CodeScannerViewController.h"
#include "reports/MyReportsViewController.h"
#include "reports/models/ReportRequests.h"
#include "reports/TimePicker.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace NewInputField {
// These keys tie the addField and addInputView registrations to the formValues lookups in input()
// and clickCheckDataInterface.
const QString name = QStringLiteral("name");
const QString idNumber = QStringLiteral("idNumber");
const QString cardNumber = QStringLiteral("cardNumber");
const QString reportNumber = QStringLiteral("reportNumber");
const QString startDay = QStringLiteral("startDay");
const QString endDay = QStringLiteral("endDay");
} // namespace NewInputField

// Shown in the hospital row until applyParameters finds a chosen hospital.
const QString kChooseHospital = QStringLiteral("请选择医院");

// The form's titles are a little wider than the common rows'.
constexpr FormRow::Look kRowLook{44, 90, true};

QWidget *textRow(QWidget *parent, const char *name, const QString &title)
{
    return FormRow::create(parent, QString::fromLatin1(name), title, kRowLook);
}

QWidget *tappableRow(QWidget *parent, const char *name, const QString &title)
{
    return FormRow::createTappable(parent, QString::fromLatin1(name), title, kRowLook);
}

// The value label ignores the mouse, so taps reach the tappable row under it.
QLabel *valueLabel(QWidget *row, const char *name, const QString &text)
{
    QLabel *label = new PlainLabel(text, row);
    label->setObjectName(QString::fromLatin1(name));
    Theme::setTextStyle(label, TextStyle::Body, Theme::textColor());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    FormRow::addValue(row, label);
    return label;
}

// A read-only field also takes no focus, so it cannot be clicked or tabbed into.
void setEditable(QLineEdit *field, bool editable)
{
    field->setReadOnly(!editable);
    field->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace

NewInputViewController::NewInputViewController(QWidget *parent) : FormViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("NewInputViewController"));
}

NewInputViewController::~NewInputViewController()
{
    // An open picker's sheet lives in the window, not in the form.
    delete m_pickerSheet;
}

QWidget *NewInputViewController::backGroundButton() const
{
    // Only an open sheet is returned; with no sheet, or once it is closed, this gives nullptr.
    return m_pickerSheet && !m_pickerSheet->isClosed() ? m_pickerSheet.data() : nullptr;
}

void NewInputViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    // The region home forgets the hospital before its report button opens the
    // form: the form then offers the choice instead of a query that can never pass.
    m_mustChooseHospital = !ChosenHospital::isChosen();

    QWidget *content = ScrollContent::fill(this, QStringLiteral("formScroll"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(1);

    m_titleTipsLabel = new PlainLabel(content);
    m_titleTipsLabel->setObjectName(QStringLiteral("titleTipsLabel"));
    m_titleTipsLabel->setWordWrap(true);
    Theme::setTextStyle(m_titleTipsLabel, TextStyle::Note, Theme::secondaryTextColor());
    m_titleTipsLabel->setContentsMargins(Theme::sideMargins(8, 8));
    m_titleTipsLabel->setMinimumHeight(36);
    column->addWidget(m_titleTipsLabel);

    m_hospitalRow = tappableRow(content, "hospitalRow", QStringLiteral("就诊医院"));
    m_hospitalLabel = valueLabel(m_hospitalRow, "hospitalLabel", kChooseHospital);
    column->addWidget(m_hospitalRow);

    QWidget *nameRow = textRow(content, "nameRow", QStringLiteral("姓名"));
    m_userNameLabel = FormRow::addField(nameRow, QStringLiteral("userNameLabel"), QStringLiteral("请输入姓名"));
    column->addWidget(nameRow);

    QWidget *idRow = textRow(content, "idNumberRow", QStringLiteral("身份证号"));
    m_idNumberLabel = FormRow::addField(idRow, QStringLiteral("idNumberLabel"), QStringLiteral("请输入身份证号"));
    column->addWidget(idRow);

    // The card row's title and placeholder come from the settings in applyParameters, so both
    // start empty.
    m_cardNumberRow = textRow(content, "cardNumberRow", QString());
    m_cardTitleLabel = FormRow::title(m_cardNumberRow);
    m_cardTitleLabel->setObjectName(QStringLiteral("cardTitleLabel"));
    m_cardNumberLabel = FormRow::addField(m_cardNumberRow, QStringLiteral("cardNumberLabel"), QString());
    column->addWidget(m_cardNumberRow);

    m_reportNumberRow = textRow(content, "reportNumberRow", QStringLiteral("报告单号"));
    m_reportNumberLabel = FormRow::addField(m_reportNumberRow, QStringLiteral("reportNumberLabel"),
                                            QStringLiteral("扫一扫或输入报告单号"));
    column->addWidget(m_reportNumberRow);

    m_startTimeRow = tappableRow(content, "startTimeRow", QStringLiteral("开始日期"));
    m_startTimeLabel = valueLabel(m_startTimeRow, "startTimeLabel", QString());
    column->addWidget(m_startTimeRow);

    m_endTimeRow = tappableRow(content, "endTimeRow", QStringLiteral("结束日期"));
    m_endTimeLabel = valueLabel(m_endTimeRow, "endTimeLabel", QString());
    column->addWidget(m_endTimeRow);

    column->addSpacing(30);
    m_checkButton = new QPushButton(QStringLiteral("查询"), content);
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    m_checkButton->setFixedHeight(Theme::rowHeight());
    Theme::setButtonStyle(m_checkButton, ButtonStyle::Filled);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(Theme::sideMargins());
    buttonRow->addWidget(m_checkButton);
    column->addLayout(buttonRow);
    column->addStretch(1);

    // The tappable rows are reached as QPushButtons through a cast, so their clicked signal can be
    // connected.
    connect(static_cast<QPushButton *>(m_hospitalRow), &QPushButton::clicked, this,
            &NewInputViewController::chooseHostitalAction);
    connect(static_cast<QPushButton *>(m_startTimeRow), &QPushButton::clicked, this,
            &NewInputViewController::selectStartTime);
    connect(static_cast<QPushButton *>(m_endTimeRow), &QPushButton::clicked, this,
            &NewInputViewController::selectEndTime);
    // Records which number field had focus last, for scan(): 1 for the card field, 2 for the
    // report field, 0 for any other widget in the form.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Focus leaving the form (to the bar, a picker, nowhere) keeps the last field.
        if (now && isAncestorOf(now))
            m_lastNumberField = now == m_cardNumberLabel ? 1 : now == m_reportNumberLabel ? 2 : 0;
    });

    // Kept by the form between openings: each opening lends one to a sheet.
    m_startTimePicker = new TimePicker(this);
    // The index comes back in closeViewWithSelectedDayStr: 3 marks the start picker and 4 the end
    // picker.
    m_startTimePicker->setIndex(3);
    m_startTimePicker->setDelegate(this);
    m_endTimePicker = new TimePicker(this);
    m_endTimePicker->setIndex(4);
    m_endTimePicker->setDelegate(this);
    m_startTimePicker->hide();
    m_endTimePicker->hide();

    // Registering with the form base lets formValues() return each field's text under its key; the
    // two day rows give their label text through the lambdas.
    addField(NewInputField::name, m_userNameLabel, 0, false);
    addField(NewInputField::idNumber, m_idNumberLabel, 0, false);
    addField(NewInputField::cardNumber, m_cardNumberLabel, 0, false);
    addField(NewInputField::reportNumber, m_reportNumberLabel, 0, false);
    addInputView(
        NewInputField::startDay, m_startTimeRow, [this] { return m_startTimeLabel->text(); }, false);
    addInputView(
        NewInputField::endDay, m_endTimeRow, [this] { return m_endTimeLabel->text(); }, false);
    setSubmitButton(m_checkButton, false);
    // The first callback wipes what the last person typed; the second rebuilds the form from the
    // new session's name, ID number and settings.
    whenPersonChanges(
        [this] {
            // What was filled in or typed was the previous person's.
            m_userNameLabel->clear();
            m_idNumberLabel->clear();
            m_cardNumberLabel->clear();
            m_reportNumberLabel->clear();
        },
        [this] { applyParameters(); });
}

void NewInputViewController::viewWillAppear(bool animated)
{
    FormViewController::viewWillAppear(animated);
    // Settings and the chosen hospital are read again on every appearance, so changes made while
    // the form was away take effect.
    applyParameters();
    // One appearance takes one scan.
    NotificationHub::shared().removeObserver(this, NotificationName::CodeScanner);
    NotificationHub::shared().observe(NotificationName::CodeScanner, this, [this](const QVariant &object) {
        // An invalid or null payload fills nothing, but it still ends the observation.
        if (object.isValid() && !object.isNull())
            getCode(object.toString());
        NotificationHub::shared().removeObserver(this, NotificationName::CodeScanner);
    });
}

void NewInputViewController::applyParameters()
{
    // ReportLookupRules builds the settings from configuration codes looked up through
    // KQConfigure.
    m_settings = ReportLookupRules::settings([](const QString &code) { return KQConfigure::configure(code); });

    m_titleTipsLabel->setText(m_settings.tips);
    m_titleTipsLabel->setVisible(!m_settings.tipsCollapsed);
    // The hospital row shows where m_singleHosOrArea is nonzero or where the form opened with no
    // hospital chosen.
    m_hospitalRow->setVisible(m_singleHosOrArea != 0 || m_mustChooseHospital);

    // The pickers follow the hospital chosen now, which may have changed since the form was made.
    const QDate today = ServiceCalendar::today();
    m_startTimePicker->loadDate(true, m_settings.daysNumber);
    m_endTimePicker->loadDate(false, m_settings.daysNumber);
    // The default range ends today and starts timeTravelDay days earlier: with 7, the start is
    // today minus 7 days.
    const QString start = ReportLookupRules::dayText(today.addDays(-m_settings.timeTravelDay));
    const QString end = ReportLookupRules::dayText(today);
    m_startTimeLabel->setText(start);
    m_endTimeLabel->setText(end);
    m_startTimePicker->setTimeString(start);
    m_endTimePicker->setTimeString(end);

    m_startTimeRow->setVisible(m_settings.showTime);
    m_endTimeRow->setVisible(m_settings.showTime);
    setEditable(m_userNameLabel, m_settings.nameEditable);
    // With fillIdNumber set, the ID comes from the session before setEditable may lock it, so a
    // locked field still holds the signed-in person's number.
    if (m_settings.fillIdNumber)
        m_idNumberLabel->setText(Session::idCard());
    setEditable(m_idNumberLabel, m_settings.idNumberEditable);
    m_cardNumberRow->setVisible(m_settings.showCardNumber);
    m_cardTitleLabel->setText(m_settings.cardName);
    m_cardNumberLabel->setPlaceholderText(m_settings.cardPlaceholder);
    m_reportNumberRow->setVisible(m_settings.showReportNumber);

    const QString hosName = ChosenHospital::hosName();
    // A chosen hospital's name shows in the normal colour and marks the hospital as chosen;
    // otherwise the row keeps its text and takes the unchosen colour.
    if (!hosName.isNull() && ChosenHospital::isChosen()) {
        m_hospitalLabel->setText(hosName);
        m_hospitalChosen = true;
        Theme::setTextColor(m_hospitalLabel, Theme::resultNormalColor());
    } else {
        Theme::setTextColor(m_hospitalLabel, Theme::unchosenValueColor());
    }

    m_userRealName = Session::realName();
    // A null name leaves the field as typed and keeps m_userRealName null, which submit() reads as
    // not signed in.
    if (!m_userRealName.isNull())
        m_userNameLabel->setText(m_userRealName);

    if (m_settings.showsScanItem()) {
        // The bar item is made and connected only once, so later appearances do not connect scan()
        // a second time.
        if (!m_scanItem) {
            m_scanItem = BarButtonItem::withImage(QStringLiteral(":/images/scanner.svg"));
            m_scanItem->setObjectName(QStringLiteral("scanItem"));
            connect(m_scanItem, &BarButtonItem::triggered, this, &NewInputViewController::scan);
            navigationItem()->setRightBarButtonItem(m_scanItem);
        }
    } else if (m_scanItem) {
        navigationItem()->setRightBarButtonItem(nullptr);
    }
}

void NewInputViewController::chooseHostitalAction()
{
    // The fromTag parameter tells the chooser it was opened from the report lookup.
    present(makeScreen(QStringLiteral("ChooseHospitalViewController"),
                       {{QStringLiteral("fromTag"), QVariant::fromValue(HospitalChoice::FromTag::ReportLookup)}}));
}

void NewInputViewController::selectStartTime()
{
    openPicker(m_startTimePicker);
}

void NewInputViewController::selectEndTime()
{
    // With autoSetTimeTravel the end day follows the start day, so the end picker is refused with
    // a notice.
    if (m_settings.autoSetTimeTravel) {
        notice(QStringLiteral("结束日期不可选择，请您选择开始日期"), 2);
        return;
    }
    openPicker(m_endTimePicker);
}

void NewInputViewController::openPicker(TimePicker *picker)
{
    // Editing ends first, so no field stays in edit while the sheet is up.
    endEditing();
    auto *sheet = new PickerSheet(picker);
    // The picker comes back to the form however the sheet closes.
    const auto takeBack = [this, picker] {
        picker->hide();
        picker->setParent(this);
    };
    sheet->setHandlers(takeBack, takeBack);
    // Kept so the destructor and backGroundButton can reach the sheet while it is open.
    m_pickerSheet = sheet;
    picker->show();
    sheet->showCentredFrom(this);
}

void NewInputViewController::closeViewWithSelectedDayStr(const QString &dayText, int index)
{
    // Confirming closes the sheet, and its handler hands the picker back to the form.
    if (m_pickerSheet)
        m_pickerSheet->confirm();
    // With auto range the picked day becomes the start, whichever picker sent it, and the end is
    // the start plus timeTravelDay: day D with 30 gives D+30, which the end picker gets as well.
    if (m_settings.autoSetTimeTravel) {
        m_startTimeLabel->setText(dayText);
        const QDate start = ReportLookupRules::dayFromText(dayText);
        const QString end = ReportLookupRules::dayText(start.addDays(m_settings.timeTravelDay));
        m_endTimeLabel->setText(end);
        m_endTimePicker->setTimeString(end);
        return;
    }
    // Without auto range the index picks the label to set; any other index changes nothing.
    if (index == 3)
        m_startTimeLabel->setText(dayText);
    else if (index == 4)
        m_endTimeLabel->setText(dayText);
}

void NewInputViewController::scan()
{
    // When both number rows show, the target is the field focused last; if neither was focused,
    // the user is asked to pick one and no scanner opens.
    if (m_settings.showCardNumber && m_settings.showReportNumber) {
        if (m_lastNumberField == 1) {
            m_scanTarget = 1;
        } else if (m_lastNumberField == 2) {
            m_scanTarget = 2;
        } else {
            alert(QStringLiteral("请先选中卡号或是报告单号"));
            return;
        }
    } else if (m_settings.showCardNumber) {
        m_scanTarget = 1;
    } else if (m_settings.showReportNumber) {
        m_scanTarget = 2;
    }
    endEditing();
    auto scanner = std::make_unique<CodeScannerViewController>();
    scanner->setTitle(QStringLiteral("扫一扫"));
    push(std::move(scanner));
}

void NewInputViewController::getCode(const QString &text)
{
    // The scanned text replaces the chosen field's text; with a target other than 1 or 2 it is
    // dropped.
    if (m_scanTarget == 1)
        m_cardNumberLabel->setText(text);
    else if (m_scanTarget == 2)
        m_reportNumberLabel->setText(text);
}

void NewInputViewController::checkAction()
{
    submitForm();
}

ReportLookupRules::Input NewInputViewController::input() const
{
    // Only the hospital choice, the days and the two numbers go to the rules; the name and ID
    // number go straight into the request later.
    ReportLookupRules::Input in;
    in.hospitalChosen = m_hospitalChosen;
    const QHash<QString, QString> values = formValues();
    in.startDay = values.value(NewInputField::startDay);
    in.endDay = values.value(NewInputField::endDay);
    in.cardNumber = values.value(NewInputField::cardNumber);
    in.reportNumber = values.value(NewInputField::reportNumber);
    return in;
}

void NewInputViewController::submit(const QHash<QString, QString> &)
{
    endEditing();
    // A null session name means no one is signed in, so the user is offered sign-in and nothing is
    // queried.
    if (m_userRealName.isNull()) {
        confirm(QStringLiteral("您尚未登录，是否登录？"), QStringLiteral("取消"), QStringLiteral("确认"),
                [this] { SignInGate::presentSignIn(this); });
        return;
    }
    // The first broken rule is shown as an alert with the rule's own button text, and the lookup
    // stops.
    const ReportLookupRules::Problem problem = ReportLookupRules::firstProblem(m_settings, input());
    if (!problem.isEmpty()) {
        alert(problem.message, problem.button);
        return;
    }
    if (!m_settings.confirmation.isEmpty()) {
        // The hospital's own words ask before the lookup goes on: titled as a prompt, not by the app.
        AlertView *ask = confirm(m_settings.confirmation, QStringLiteral("取消查询"), QStringLiteral("继续查询"),
                                 [this] { clickCheckDataInterface(); });
        ask->setTitle(QStringLiteral("提示"));
        ask->setTag(2001);
        return;
    }
    clickCheckDataInterface();
}

void NewInputViewController::clickCheckDataInterface()
{
    // The rules' query supplies the dates and the bar code, while the name and ID number come from
    // the form values as typed.
    const ReportLookupRules::Query query = ReportLookupRules::query(m_settings, input());
    const QHash<QString, QString> values = formValues();
    const QString patName = values.value(NewInputField::name);
    const QString cardNo = values.value(NewInputField::idNumber);
    // The settings are copied, so the success handler titles the list by this submit's settings
    // even if applyParameters runs before the answer.
    const ReportLookupRules::Settings settings = m_settings;
    const ReportRequests requests = ReportRequests(ChosenHospital::hosId(), Session::psnId(), Session::realName(),
                                                   DeviceIdentifier::withoutHyphens());
    api()
        .call<QJsonValue>(settings.funcode(),
                          requests.listArgs(query.startDate, query.endDate, query.barCode, patName, cardNo),
                          RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .failure([this](const QJsonValue &, const QString &message) {
            // A failure shows its message as a notice, unless the message is empty.
            if (!message.isEmpty())
                notice(message, 3);
        })
        .success([this, query, patName, cardNo, settings] {
            // The list is pushed only after this query succeeds, and it then sends its own list
            // requests with these filters; the card number and bar code are upper-cased, the name
            // is not.
            auto list = std::make_unique<MyReportsViewController>();
            list->setTitle(settings.listTitle());
            // selectedIndex 0 opens the list on inspection reports, unless configuration forces
            // lab reports.
            list->setProperty("selectedIndex", 0);
            list->setProperty("cardNo", cardNo.toUpper());
            list->setProperty("barCode", query.barCode.toUpper());
            list->setProperty("patName", patName);
            list->setProperty("startDateStr", query.startDate);
            list->setProperty("endDateStr", query.endDate);
            push(std::move(list));
        });
}

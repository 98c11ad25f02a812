/*
 * Builds the inpatient query form and, on a valid query, pushes the expense list for the typed
 * inpatient number. The identifier's name comes from QUERY_INHOSPITAL_ID_NAME. It labels the
 * number row and is used in the notice, the placeholder and the empty-field message. The number is
 * the form's only registered field and must not be empty. The hospital row only opens the hospital
 * chooser and shows the chosen name. Name and ID number come from the session; when the person
 * changes they are refreshed and the typed number is cleared.
 */
#include "payments/HospitalizationInformationViewController.h"

#include "common/FormRow.h"
#include "core/AppMode.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "hospitals/models/HospitalChoice.h"
#include "payments/HospitalizationExpensesViewController.h"
#include "platform/foundation/WeakDelegate.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace HospitalizationInformationField {
const QString number = QStringLiteral("number");
} // namespace HospitalizationInformationField

// Adds a read-only value to a form row, styled as secondary text and named so it can be found by
// object name.
QLabel *valueLabel(QWidget *row, const QString &name)
{
    QLabel *label = new PlainLabel(row);
    label->setObjectName(name);
    Theme::setTextStyle(label, TextStyle::Body, Theme::secondaryTextColor());
    FormRow::addValue(row, label);
    return label;
}

} // namespace

HospitalizationInformationViewController::HospitalizationInformationViewController(QWidget *parent)
    : FormViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("HospitalizationInformationViewController"));
}

void HospitalizationInformationViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    setTitle(QStringLiteral("住院清单"));
    // Read once per load; every text below that names the identifier uses it.
    m_identifierName = KQConfigure::configure(QStringLiteral("QUERY_INHOSPITAL_ID_NAME"));

    QWidget *content = ScrollContent::fill(this, QStringLiteral("formScroll"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 10, 0, 20);
    column->setSpacing(1);

    QWidget *hosRow = FormRow::create(content, QStringLiteral("hosRow"), QStringLiteral("医院"));
    // A button rather than a text field, because the hospital is chosen, not typed; it takes no
    // keyboard focus.
    m_textFieldHos = new QPushButton(hosRow);
    m_textFieldHos->setObjectName(QStringLiteral("textFieldHos"));
    m_textFieldHos->setFocusPolicy(Qt::NoFocus);
    Theme::setButtonStyle(m_textFieldHos, ButtonStyle::Value, TextStyle::Body, Theme::textColor());
    FormRow::addValue(hosRow, m_textFieldHos);
    column->addWidget(hosRow);
    // The single-hospital build has its hospital: the row takes no room (hosHeight 0).
    hosRow->setVisible(!AppMode::isSingleHospital());

    QWidget *nameRow = FormRow::create(content, QStringLiteral("nameRow"), QStringLiteral("姓名"));
    m_lblName = valueLabel(nameRow, QStringLiteral("lblName"));
    column->addWidget(nameRow);
    QWidget *idRow = FormRow::create(content, QStringLiteral("idCardRow"), QStringLiteral("身份证号"));
    m_lblIdCard = valueLabel(idRow, QStringLiteral("lblIdCard"));
    column->addWidget(idRow);

    // The row is created with no title; its title is set below from the configured identifier
    // name.
    QWidget *numberRow = FormRow::create(content, QStringLiteral("numberRow"), QString());
    m_lblNumTitle = FormRow::title(numberRow);
    m_lblNumTitle->setObjectName(QStringLiteral("lblNumTitle"));
    m_textFieldHosNumber = FormRow::addField(numberRow, QStringLiteral("textFieldHosNumber"), QString());
    column->addWidget(numberRow);

    m_lblNotice = new PlainLabel(content);
    m_lblNotice->setObjectName(QStringLiteral("lblNotice"));
    m_lblNotice->setWordWrap(true);
    Theme::setTextStyle(m_lblNotice, TextStyle::Note, Theme::noteTextColor());
    m_lblNotice->setContentsMargins(Theme::sideMargins(8, 8));
    column->addWidget(m_lblNotice);

    column->addSpacing(20);
    m_queryButton = new QPushButton(QStringLiteral("查询"), content);
    m_queryButton->setObjectName(QStringLiteral("queryButton"));
    m_queryButton->setFixedHeight(Theme::rowHeight());
    Theme::setButtonStyle(m_queryButton, ButtonStyle::Filled);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(Theme::sideMargins());
    buttonRow->addWidget(m_queryButton);
    column->addLayout(buttonRow);
    column->addStretch(1);

    m_lblName->setText(Session::realName());
    m_lblIdCard->setText(Session::idCard());
    m_lblNumTitle->setText(m_identifierName);
    // The notice and the placeholder name the identifier, so they read correctly whatever the
    // hospital calls it.
    m_lblNotice->setText(QStringLiteral("注：请输入您在医院建档的%1。").arg(m_identifierName));
    m_textFieldHosNumber->setPlaceholderText(QStringLiteral("请输入%1").arg(m_identifierName));

    connect(m_textFieldHos, &QPushButton::clicked, this, &HospitalizationInformationViewController::chooseHos);
    // The number is registered under its field name, and submit() reads it back from the values by
    // the same name.
    addField(HospitalizationInformationField::number, m_textFieldHosNumber, 0, false);
    setSubmitButton(m_queryButton, false);
    // An empty number is refused with a message that names the identifier.
    validator().check(HospitalizationInformationField::number, FormValidator::notEmpty(),
                      QStringLiteral("请输入%1").arg(m_identifierName));
    // The only field: return sends the query.
    connect(m_textFieldHosNumber, &QLineEdit::returnPressed, this, &HospitalizationInformationViewController::btnClick);
    whenPersonChanges([this] {
        // The number typed was for the previous person.
        m_textFieldHosNumber->clear();
        m_lblName->setText(Session::realName());
        m_lblIdCard->setText(Session::idCard());
    });
}

void HospitalizationInformationViewController::chooseHos()
{
    // The chooser is made by name and tagged with OutpatientPayment as its origin; if no screen is
    // made, nothing happens.
    std::unique_ptr<ViewController> chooser =
        makeScreen(QStringLiteral("ChooseHospitalViewController"),
                   {{QStringLiteral("fromTag"), QVariant::fromValue(HospitalChoice::FromTag::OutpatientPayment)}});
    if (!chooser)
        return;
    // This form becomes the chooser's delegate, so the choice comes back through chooseHospital.
    setDelegateOf<ChooseHospitalViewControllerDelegate>(chooser.get(), this);
    present(std::move(chooser));
}

void HospitalizationInformationViewController::chooseHospital(const SingleHospital &hospital)
{
    // Only the name is shown; nothing else about the hospital is kept here or passed on by
    // submit().
    m_textFieldHos->setText(hospital.hosName);
}

void HospitalizationInformationViewController::btnClick()
{
    // The return key also reaches here, through the connection in viewDidLoad.
    submitForm();
}

void HospitalizationInformationViewController::submit(const QHash<QString, QString> &values)
{
    // The list screen reads the hospital and the person itself from ChosenHospital and Session, so
    // only the number is passed to it.
    const QString number = values.value(HospitalizationInformationField::number);
    auto list = std::make_unique<HospitalizationExpensesViewController>();
    list->setCardNumber(number);
    push(std::move(list));
}

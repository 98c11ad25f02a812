/*
 * Builds and submits the booking form for a checkup package. viewDidLoad lays out read-only
 * labels, two picker-driven fields and a tap-only date field, and registers them with the form's
 * validator. Each viewWillAppear fills the labels from the package detail and the session, then
 * reloads both picker lists. A picker's choice counts only once pickerDoneClicked records its row;
 * the date arrives through the choose-date delegate call. submit checks sign-in and a readable ID
 * number, sends orderArgs, and on success opens the new order's detail.
 */
#include "reports/PhysicalExaminationInfoViewController.h"

#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/ChosenHospital.h"
#include "core/ConditionLists.h"
#include "core/Session.h"
#include "models/MoneyText.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerInputView.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"
#include "platform/ui/WheelPicker.h"
#include "reports/models/CheckupIdCard.h"
#include "reports/PhysicalExaminationChooseDateTableViewCell.h"
#include "reports/PhysicalExaminationChooseDateViewController.h"
#include "reports/PhysicalExaminationOrdersDetailViewController.h"
#include "reports/models/CheckupBooking.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names of the form's fields, spelt once for every use.
namespace PhysicalExaminationInfoField {
const QString married = QStringLiteral("married");
const QString pregnant = QStringLiteral("pregnant");
const QString orderTime = QStringLiteral("orderTime");
} // namespace PhysicalExaminationInfoField

// Returns a body-styled, word-wrapped plain-text label whose object name lets it be found by name.
QLabel *infoLabel(QWidget *parent, const QString &name)
{
    QLabel *label = new PlainLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Theme::setTextStyle(label, TextStyle::Body, Theme::textColor());
    return label;
}

QLineEdit *infoField(QWidget *parent, const QString &name, const QString &placeholder)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    field->setFont(Theme::font(TextStyle::Body));
    field->setMinimumHeight(34);
    return field;
}

} // namespace

PhysicalExaminationInfoViewController::PhysicalExaminationInfoViewController(QWidget *parent)
    : FormViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("PhysicalExaminationInfoViewController"));
}

// Drops only the first term whose code is empty, keeps later empty-coded terms and keeps the
// order. For example, codes "", "1", "", "2" give "1", "", "2".
QList<ConditionTerm> PhysicalExaminationInfoViewController::choosableTerms(const QList<ConditionTerm> &terms)
{
    QList<ConditionTerm> out;
    bool removed = false;
    for (const ConditionTerm &term : terms) {
        if (!removed && term.code.isEmpty()) {
            removed = true;
            continue;
        }
        out.append(term);
    }
    return out;
}

void PhysicalExaminationInfoViewController::viewDidLoad()
{
    FormViewController::viewDidLoad();
    QWidget *content = ScrollContent::fill(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(Theme::sideMargins(12, 15));
    layout->setSpacing(10);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setVerticalSpacing(10);
    // Captions use the secondary text colour so they stand apart from the values beside them.
    auto caption = [content](const QString &text) {
        QLabel *label = new PlainLabel(text, content);
        Theme::setTextStyle(label, TextStyle::Body, Theme::secondaryTextColor());
        return label;
    };
    m_lblPackageName = infoLabel(content, QStringLiteral("lblPackageName"));
    m_lblPrice = infoLabel(content, QStringLiteral("lblPrice"));
    m_lblName = infoLabel(content, QStringLiteral("lblName"));
    m_lblSex = infoLabel(content, QStringLiteral("lblSex"));
    m_lblIdCard = infoLabel(content, QStringLiteral("lblIdCard"));
    m_lblMobile = infoLabel(content, QStringLiteral("lblMobile"));
    m_textFieldMarried = infoField(content, QStringLiteral("textFieldMarried"), QStringLiteral("请选择婚姻状态"));
    m_textFieldPregnant = infoField(content, QStringLiteral("textFieldPregnant"), QStringLiteral("请选择怀孕状态"));
    m_textOrderTime = infoField(content, QStringLiteral("textOrderTime"), QStringLiteral("请选择预约体检时间"));
    // Editing the date is refused: a tap opens the date list instead.
    m_textOrderTime->setReadOnly(true);
    m_textOrderTime->setFocusPolicy(Qt::NoFocus);
    // The field is read-only, so without this filter a tap would do nothing.
    m_textOrderTime->installEventFilter(this);
    form->addRow(caption(QStringLiteral("套餐名称：")), m_lblPackageName);
    form->addRow(caption(QStringLiteral("套餐价格：")), m_lblPrice);
    form->addRow(caption(QStringLiteral("姓名：")), m_lblName);
    form->addRow(caption(QStringLiteral("性别：")), m_lblSex);
    form->addRow(caption(QStringLiteral("身份证号：")), m_lblIdCard);
    form->addRow(caption(QStringLiteral("手机号码：")), m_lblMobile);
    form->addRow(caption(QStringLiteral("婚姻状态：")), m_textFieldMarried);
    form->addRow(caption(QStringLiteral("怀孕状态：")), m_textFieldPregnant);
    form->addRow(caption(QStringLiteral("体检时间：")), m_textOrderTime);
    layout->addLayout(form);

    auto *noticeCaption = caption(QStringLiteral("购买须知："));
    layout->addWidget(noticeCaption);
    m_lblNotice = infoLabel(content, QStringLiteral("lblNotice"));
    m_lblNotice->setFont(Theme::font(TextStyle::Note));
    layout->addWidget(m_lblNotice);

    auto *submitButton = new QPushButton(QStringLiteral("提交订单"), content);
    submitButton->setObjectName(QStringLiteral("submitButton"));
    submitButton->setMinimumHeight(Theme::buttonHeight());
    Theme::setButtonStyle(submitButton, ButtonStyle::Filled, TextStyle::Lead);
    layout->addWidget(submitButton);
    layout->addStretch(1);

    // One-column wheels. Their rows are set only in viewWillAppear, so they stay empty until the
    // view first appears.
    m_pickerViewMarried = new WheelPicker(1);
    m_marriedInput = setKeyBoardWithPickerView(m_pickerViewMarried, m_textFieldMarried);
    // Both pickers share one handler; the flag tells it which list, row and field to update.
    connect(m_marriedInput, &PickerInputView::done, this, [this] { pickerDoneClicked(false); });
    m_pickerViewPregnant = new WheelPicker(1);
    m_pregnantInput = setKeyBoardWithPickerView(m_pickerViewPregnant, m_textFieldPregnant);
    connect(m_pregnantInput, &PickerInputView::done, this, [this] { pickerDoneClicked(true); });

    // A picker field counts once its choice was confirmed with "完成".
    addInputView(
        PhysicalExaminationInfoField::married, m_textFieldMarried,
        [this] { return m_marriedRow >= 0 ? m_textFieldMarried->text() : QString(); }, false);
    addInputView(
        PhysicalExaminationInfoField::pregnant, m_textFieldPregnant,
        [this] { return m_pregnantRow >= 0 ? m_textFieldPregnant->text() : QString(); }, false);
    // Its text is set only by the choose-date callback, because the field refuses editing.
    addField(PhysicalExaminationInfoField::orderTime, m_textOrderTime, 0, false);
    setSubmitButton(submitButton, false);
    // All three fields must be non-empty. Each failure message repeats the field's placeholder.
    validator()
        .check(PhysicalExaminationInfoField::married, FormValidator::notEmpty(), QStringLiteral("请选择婚姻状态"))
        .check(PhysicalExaminationInfoField::pregnant, FormValidator::notEmpty(), QStringLiteral("请选择怀孕状态"))
        .check(PhysicalExaminationInfoField::orderTime, FormValidator::notEmpty(),
               QStringLiteral("请选择预约体检时间"));
}

// Puts the picker in an input view with a 完成 button and attaches it to the field. The view is
// returned so the caller can connect its done signal.
PickerInputView *PhysicalExaminationInfoViewController::setKeyBoardWithPickerView(WheelPicker *picker, QLineEdit *field)
{
    auto *input = new PickerInputView(picker, QStringLiteral("完成"), this);
    input->attachTo(field);
    return input;
}

void PhysicalExaminationInfoViewController::viewWillAppear(bool animated)
{
    FormViewController::viewWillAppear(animated);
    setTitle(QStringLiteral("体检套餐订单"));
    m_lblPackageName->setText(m_dicDetail.packageName);
    // The package's reader took no package without a price.
    const std::optional<QString> price = MoneyText::amount(m_dicDetail.price);
    // A price the formatter cannot read leaves the label empty rather than showing a bare 元.
    m_lblPrice->setText(price ? QStringLiteral("%1元").arg(*price) : QString());
    m_lblName->setText(Session::realName());
    const QString idCard = Session::idCard();
    m_lblIdCard->setText(idCard);
    // The sex label is set only for a readable ID number; otherwise it keeps its earlier text.
    const CheckupIdCard card(idCard);
    if (card.isReadable())
        m_lblSex->setText(card.sexText());
    m_lblMobile->setText(Session::phone());
    m_lblNotice->setText(m_dicDetail.notice);

    // The lists are re-read on every appearance, so terms that changed while the screen was away
    // take effect on return.
    m_arrMarried = choosableTerms(ConditionLists::terms(QStringLiteral("MARRIAGE_TYPE")));
    m_arrPregnant = choosableTerms(ConditionLists::terms(QStringLiteral("CONCEIVE_TYPE")));
    auto meanings = [](const QList<ConditionTerm> &terms) {
        QStringList out;
        for (const ConditionTerm &term : terms)
            out << term.meaning;
        return out;
    };
    // A rebuilt list keeps the rows the patient confirmed where they still exist.
    const int married = m_pickerViewMarried->selectedRow(0);
    const int pregnant = m_pickerViewPregnant->selectedRow(0);
    m_pickerViewMarried->setRows(0, meanings(m_arrMarried));
    m_pickerViewPregnant->setRows(0, meanings(m_arrPregnant));
    // The old rows were read before setRows so they can be restored. A row beyond the new list is
    // not restored.
    if (married >= 0 && married < m_arrMarried.size())
        m_pickerViewMarried->selectRow(0, married);
    if (pregnant >= 0 && pregnant < m_arrPregnant.size())
        m_pickerViewPregnant->selectRow(0, pregnant);
    // A confirmed row past the new list is cleared, so orderArgs never indexes beyond it. For
    // example, row 3 with a new list of 3 terms becomes -1; the field's value is then empty and
    // its notEmpty check fails.
    if (m_marriedRow >= m_arrMarried.size())
        m_marriedRow = -1;
    if (m_pregnantRow >= m_arrPregnant.size())
        m_pregnantRow = -1;
}

void PhysicalExaminationInfoViewController::pickerDoneClicked(bool pregnant)
{
    // The flag picks the picker, list, stored row and field as one set. For example, row 1 on the
    // pregnancy picker sets m_pregnantRow to 1 and writes that term's meaning into the pregnancy
    // field.
    WheelPicker *picker = pregnant ? m_pickerViewPregnant : m_pickerViewMarried;
    const QList<ConditionTerm> &terms = pregnant ? m_arrPregnant : m_arrMarried;
    const int row = picker->selectedRow(0);
    // A picker without rows confirms nothing.
    if (row < 0 || row >= terms.size())
        return;
    (pregnant ? m_pregnantRow : m_marriedRow) = row;
    (pregnant ? m_textFieldPregnant : m_textFieldMarried)->setText(terms.at(row).meaning);
}

bool PhysicalExaminationInfoViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Takes only a mouse release on the date field. Returning true keeps the field from handling
    // it; every other event goes to the base filter.
    if (watched == m_textOrderTime && event->type() == QEvent::MouseButtonRelease) {
        chooseDate();
        return true;
    }
    return FormViewController::eventFilter(watched, event);
}

void PhysicalExaminationInfoViewController::chooseDate()
{
    // The date list gets the package code and this form as its delegate, so the chosen schedule
    // comes back through the callback below.
    auto list = std::make_unique<PhysicalExaminationChooseDateViewController>();
    list->setDelegate(this);
    list->setPackageCode(m_dicDetail.packageCode);
    push(std::move(list));
}

void PhysicalExaminationInfoViewController::physicalExaminationChooseDateViewControllerChooseDate(
    const CheckupSchedule &schedule)
{
    // The field shows the cell's date text plus the half-day name, while m_orderDate keeps the raw
    // schDate that orderArgs sends as resDate.
    m_textOrderTime->setText(QStringLiteral("%1 %2").arg(
        PhysicalExaminationChooseDateTableViewCell::dateText(schedule.schDate), schedule.ampmName));
    m_orderDate = schedule.schDate;
}

QJsonObject PhysicalExaminationInfoViewController::orderArgs() const
{
    const QString idCard = Session::idCard();
    const CheckupIdCard card(idCard);
    // Indexes m_marriedRow and m_pregnantRow directly, so both must hold confirmed rows (0 or
    // more) when this runs.
    QJsonObject args{{QStringLiteral("hosId"), ChosenHospital::hosId()},
                     {QStringLiteral("psnId"), Session::psnId()},
                     {QStringLiteral("patName"), Session::realName()},
                     {QStringLiteral("cardId"), idCard},
                     {QStringLiteral("birthday"), card.birthday()},
                     {QStringLiteral("marriage"), m_arrMarried.at(m_marriedRow).code},
                     {QStringLiteral("pregnant"), m_arrPregnant.at(m_pregnantRow).code},
                     {QStringLiteral("resDate"), m_orderDate},
                     {QStringLiteral("source"), QStringLiteral("1")}};
    // The package goes back as its detail sent it.
    for (auto it = m_dicDetail.orderKeys.constBegin(); it != m_dicDetail.orderKeys.constEnd(); ++it)
        args.insert(it.key(), it.value());
    // insert replaces an existing key, so these keys go out empty even if the detail supplied
    // them.
    for (const char *key : {"disNo", "timePoint", "schemeId", "orderTime", "ampm", "totalFee", "categor"})
        args.insert(QLatin1String(key), QString());
    // sex is added only when the ID number yields a code; otherwise any sex from the detail's keys
    // stays.
    if (!card.sexCode().isEmpty())
        args.insert(QStringLiteral("sex"), card.sexCode());
    return args;
}

void PhysicalExaminationInfoViewController::submit(const QHash<QString, QString> &)
{
    // The order is the signed-in person's: without one the form cannot be
    // sent, so it says so and offers the sign-in; the choices stay for the return.
    if (!Session::isSignedIn()) {
        // Only 确认 opens the sign-in; 取消 just closes the prompt.
        confirm(QStringLiteral("您尚未登录，是否登录？"), QStringLiteral("取消"), QStringLiteral("确认"),
                [this] { SignInGate::presentSignIn(this); });
        return;
    }
    // The order needs the sex and birthday the ID number gives.
    if (!CheckupIdCard(Session::idCard()).isReadable()) {
        showToast(QStringLiteral("身份证号码有误，无法预约体检"));
        return;
    }
    // The request's errors are silent. On success the booking's platCheckupId opens its order
    // detail, pushed over this form.
    api()
        .call<CheckupBooking>(QStringLiteral("102404"), orderArgs(), RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .success([this](const CheckupBooking &booking) {
            auto order = std::make_unique<PhysicalExaminationOrdersDetailViewController>();
            order->setPlatCheckupId(booking.platCheckupId);
            push(std::move(order));
        });
}

/*
 * Runs the booking confirmation screen. Rows describe the booking and the person, a price header
 * sits above, notes follow, and a bottom bar holds the price failure bar and the submit button.
 * Each appearance asks 100203 for the person. getRegistration then writes m_argsDic, takes a price
 * from 100727 or from the schedule's fee, and afterPrice enables the button once mayBook holds.
 * btnClick picks a step from the card rules; registrateNow sends 100710 and opens the payment or
 * unpaid-order screen. m_chooseCardThenRegistrateNow, set by the card chooser, makes the next
 * successful price submit on its own, and a change of person clears everything tied to the
 * previous one.
 */
#include "registration/InfoViewController.h"

#include "accounts/models/UserInfo.h"
#include "common/RequestScope.h"
#include "core/AppMode.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "hospitals/models/HospitalText.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/foundation/WeakDelegate.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/InfoTableViewCell.h"
#include "registration/MyRegistrationViewController.h"
#include "registration/SingleHosMyRegistrationViewController.h"
#include "registration/models/RealCost.h"
#include "registration/models/ScheduleRules.h"
#include "registration/PriceFailureBar.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The same name is passed to begin and end logging in viewDidAppear and viewDidDisappear, so the
// two calls pair up.
const QString kInfoPageName = QStringLiteral("立即挂号界面(page)");
// The person rows, by title.
const QString kNameRow = QStringLiteral("患者姓名");
// These titles double as keys: loadUserInfo fills each person row by looking up its title, so a
// row whose title matches none of these stays empty.
const QString kCardRow = QStringLiteral("卡号");
const QString kIdCardRow = QStringLiteral("身份证号");
const QString kMobileRow = QStringLiteral("手机号码");

// Read afresh at each use: the hospital and the person may change while the screen waits.
RegistrationSubmission::Context bookingContext()
{
    RegistrationSubmission::Context context;
    context.parameters = HospitalParameters(KQConfigure::parameters());
    context.hosId = ChosenHospital::hosId();
    context.hosName = ChosenHospital::hosName();
    context.deptName = ChosenHospital::deptName();
    context.psnId = Session::psnId();
    context.realName = Session::realName();
    context.sysCode = AppConfig::instance().string(QStringLiteral("systemCode"));
    context.appImei = DeviceIdentifier::withoutHyphens();
    context.appMode = AppMode::value();
    return context;
}

// Builds a 30-high strip: the title with a 4-high theme-coloured bar under it, pushed left by a
// stretch.
QWidget *titledStrip(const QString &title, QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setFixedHeight(30);
    // The lines belong to the strip alone: a rule every child inherits hid the bar under the title.
    Theme::setStripStyle(strip, Theme::cellColor(), Theme::separatorColor());
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(Theme::sideMargins());
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel *label = new PlainLabel(title, strip);
    Theme::setTextStyle(label, TextStyle::Body, Theme::doctorSectionTextColor());
    column->addWidget(label, 1);
    auto *bar = new QWidget(strip);
    // The bar is exactly as wide as the label's size hint at build time.
    bar->setFixedSize(label->sizeHint().width(), 4);
    bar->setAutoFillBackground(true);
    Theme::fill(bar, Theme::themeColor());
    column->addWidget(bar);
    layout->addLayout(column);
    layout->addStretch(1);
    return strip;
}

} // namespace

InfoViewController::InfoViewController(QWidget *parent) : BaseViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("InfoViewController"));
}

// A row shows the Disclosure accessory only when it opens the card list; InfoTableViewCell draws a
// mark for it.
QVariant InfoViewController::rowData(const Row &row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return row.title;
    case SectionedListModel::DetailRole:
        return row.content;
    case SectionedListModel::AccessoryRole:
        return int(row.opensCards ? SectionedListModel::Accessory::Disclosure : SectionedListModel::Accessory::None);
    default:
        return QVariant();
    }
}

QList<InfoViewController::Row> InfoViewController::bookingRows() const
{
    return m_bookingRows;
}

QList<InfoViewController::Row> InfoViewController::personRows() const
{
    return m_personRows;
}

void InfoViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The card rule is read once at load, and setContent adds the card row only when it is 1.
    m_hosMustCard = RegistrationSubmission::hosMustCard(bookingContext());
    m_chooseCardThenRegistrateNow = false;
    // The title and the submit text both read m_ghRegType, so it must be set before viewDidLoad
    // runs.
    setTitle(RegistrationSubmission::screenTitle(bookingContext(), m_ghRegType));
    BarButtonItem *home = BarButtonItem::withImage(QStringLiteral(":/images/AppointmentSuccessBackToHome.svg"));
    home->setObjectName(QStringLiteral("popToRoot"));
    connect(home, &BarButtonItem::triggered, this, &InfoViewController::popToRoot);
    navigationItem()->setRightBarButtonItem(home);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_tableview = new TableView(this);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setCellDelegate(new InfoTableViewCell);
    m_tableview->setModel(&m_rows);
    // Only person rows that open cards react, and the chooser opens without this screen as its
    // delegate, so a choice made there does not book by itself.
    connect(m_tableview, &TableView::rowTapped, this, [this](int section, int row) {
        if (section == 1 && row >= 0 && row < m_personRows.size() && m_personRows.at(row).opensCards)
            openCards(false);
    });

    // The first section's header: what the hospital calls the price, and the price.
    auto *priceHeader = new QWidget;
    priceHeader->setFixedHeight(50);
    auto *priceLayout = new QHBoxLayout(priceHeader);
    priceLayout->setContentsMargins(Theme::sideMargins());
    priceLayout->setSpacing(6);
    QLabel *priceTitle =
        new PlainLabel(KQConfigure::configure(QStringLiteral("REGISTER_AMOUNT_DISP_CONTENT")), priceHeader);
    priceTitle->setObjectName(QStringLiteral("priceTitle"));
    // The configured title is plain text. The price label is rich text because setPrice writes
    // coloured spans into it.
    priceTitle->setTextFormat(Qt::PlainText);
    priceTitle->setFont(Theme::font(TextStyle::Prominent));
    QLabel *pricePicture = new PlainLabel(priceHeader);
    pricePicture->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/price.svg"), QSize(20, 20)));
    m_priceLabel = new QLabel(priceHeader);
    m_priceLabel->setObjectName(QStringLiteral("priceLabel"));
    m_priceLabel->setFont(Theme::font(TextStyle::Prominent));
    m_priceLabel->setTextFormat(Qt::RichText);
    priceLayout->addWidget(priceTitle);
    priceLayout->addWidget(pricePicture);
    priceLayout->addWidget(m_priceLabel);
    priceLayout->addStretch(1);

    // The registration notes under the rows.
    auto *notes = new QWidget;
    notes->setAutoFillBackground(true);
    Theme::fill(notes, Theme::backgroundColor());
    auto *notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(0, 10, 0, 10);
    notesLayout->setSpacing(8);
    notesLayout->addWidget(titledStrip(QStringLiteral("注意事项"), notes));
    m_noticeLabel = new PlainLabel(notes);
    m_noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    m_noticeLabel->setTextFormat(Qt::PlainText);
    m_noticeLabel->setWordWrap(true);
    Theme::setTextStyle(m_noticeLabel, TextStyle::Body, Theme::bookingNoteColor());
    m_noticeLabel->setContentsMargins(Theme::sideMargins());
    notesLayout->addWidget(m_noticeLabel);
    m_tableview->setTableFooterView(notes);
    // The chosen number, shown once the time-sharing type is known to be numbers.
    m_labelNumber = new PlainLabel(this);
    m_labelNumber->setObjectName(QStringLiteral("labelNumber"));
    m_labelNumber->setAlignment(Qt::AlignCenter);
    m_labelNumber->setTextFormat(Qt::PlainText);
    Theme::setTextStyle(m_labelNumber, TextStyle::Display, Theme::themeColor());
    // The number label takes a fixed 125 points and stays hidden until getRegistration decides to
    // show it.
    m_labelNumber->setFixedHeight(125);
    m_labelNumber->hide();
    layout->addWidget(m_labelNumber);
    // The price stays in sight under the number while the rows scroll, as a table's section header does.
    priceHeader->setObjectName(QStringLiteral("priceHeader"));
    layout->addWidget(priceHeader);
    // The rows, the price and the notes scroll together above the button bar.
    auto *scrollHolder = new QWidget(this);
    QWidget *content = ScrollContent::fill(scrollHolder, QStringLiteral("infoScroll"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    // The list's own scroll bar is off; reloadRows gives it a fixed height so the outer area does
    // the scrolling.
    m_tableview->listView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentLayout->addWidget(m_tableview);
    contentLayout->addStretch(1);
    layout->addWidget(scrollHolder, 1);

    auto *viewContainBtn = new QWidget(this);
    viewContainBtn->setObjectName(QStringLiteral("viewContainBtn"));
    viewContainBtn->setAutoFillBackground(true);
    Theme::fill(viewContainBtn, Theme::cellColor());
    auto *shadow = new QGraphicsDropShadowEffect(viewContainBtn);
    shadow->setBlurRadius(4);
    shadow->setOffset(0, -1);
    shadow->setColor(Theme::dimColor(50));
    viewContainBtn->setGraphicsEffect(shadow);
    auto *barLayout = new QVBoxLayout(viewContainBtn);
    barLayout->setContentsMargins(Theme::sideMargins(8, 8));
    m_priceFailure = new PriceFailureBar(viewContainBtn);
    barLayout->addWidget(m_priceFailure);
    m_btn = new QPushButton(RegistrationSubmission::submitTitle(bookingContext(), m_ghRegType), viewContainBtn);
    m_btn->setObjectName(QStringLiteral("btn"));
    m_btn->setMinimumHeight(Theme::buttonHeight());
    Theme::setButtonStyle(m_btn, ButtonStyle::Submit, TextStyle::Prominent);
    // Nothing is sent before the arguments have been built from the person.
    m_btn->setEnabled(false);
    connect(m_btn, &QPushButton::clicked, this, &InfoViewController::btnClick);
    barLayout->addWidget(m_btn);
    layout->addWidget(viewContainBtn);

    // The rows are shown before the person arrives. m_argsDic is emptied so mayBook is false until
    // getRegistration writes it.
    setContent();
    loadNotes();
    m_argsDic = QJsonObject();
    whenPersonChanges(
        [this] {
            // Nothing goes out for the previous person: who books is read again.
            m_person = RegistrationSubmission::Person();
            m_argsDic = QJsonObject();
            m_chooseCardThenRegistrateNow = false;
            m_unPayOrderId.clear();
            m_btn->setEnabled(false);
            // The notes were asked for the previous person too.
            m_noticeLabel->clear();
            setContent();
        },
        [this] {
            loadNotes();
            loadUserInfo();
        });
}

void InfoViewController::reloadRows()
{
    // Two sections: the booking rows without a header, then the person rows under "预约人".
    m_rows.setSections(
        {{QString(), m_bookingRows, QString()}, {QStringLiteral("预约人"), m_personRows, QStringLiteral(" ")}});
    // The list is as tall as its rows; the screen scrolls, not the list.
    QListView *list = m_tableview->listView();
    // Counted after setSections, so the height covers the new rows.
    int height = 0;
    for (int row = 0; row < m_rows.rowCount(); ++row)
        height += list->sizeHintForRow(row);
    list->setFixedHeight(height + 2);
}

// Rebuilds both row lists from m_sch, m_numberDic and the chosen hospital. Person contents start
// empty and are filled by loadUserInfo.
void InfoViewController::setContent()
{
    m_bookingRows.clear();
    // The hospital row appears only when the context says so.
    if (RegistrationSubmission::showsHospitalRow(bookingContext()))
        m_bookingRows.append({QStringLiteral("预约医院"), ChosenHospital::hosName()});
    m_bookingRows.append({QStringLiteral("预约科室"), ScheduleRules::deptName(m_sch, ChosenHospital::deptName())});
    m_bookingRows.append({QStringLiteral("预约医生"), ScheduleRules::docName(m_sch)});
    m_bookingRows.append({QStringLiteral("门诊时间"), RegistrationSubmission::visitTimeLine(m_sch, m_numberDic)});
    m_bookingRows.append({QStringLiteral("门诊类型"), ScheduleRules::categorName(m_sch)});

    m_personRows.clear();
    m_personRows.append({kNameRow, QString()});
    // The card row exists only when the hospital requires a card, and only it opens the card
    // chooser.
    if (m_hosMustCard == 1)
        m_personRows.append({kCardRow, QString(), true});
    m_personRows.append({kIdCardRow, QString()});
    m_personRows.append({kMobileRow, QString()});
    reloadRows();
}

// Asks 10040401 with typeFlag "4" for the chosen hospital and person; errors stay silent.
void InfoViewController::loadNotes()
{
    api()
        .call<HospitalText>(QStringLiteral("10040401"),
                            {{QStringLiteral("hosId"), ChosenHospital::hosId()},
                             {QStringLiteral("typeFlag"), QStringLiteral("4")},
                             {QStringLiteral("psnId"), Session::psnId()}},
                            RequestScope::Errors::Silent)
        .success([this](const HospitalText &text) {
            // An answer without a text says there are none.
            m_noticeLabel->setText(text.content.isEmpty() ? QStringLiteral("暂无") : HtmlText::plainText(text.content));
        });
}

void InfoViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The person is asked for on every appearance, which rebuilds the arguments and the price each
    // time.
    loadUserInfo();
}

void InfoViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    StatisticsClient::shared().beginLogPageView(kInfoPageName);
}

void InfoViewController::viewDidDisappear(bool animated)
{
    BaseViewController::viewDidDisappear(animated);
    StatisticsClient::shared().endLogPageView(kInfoPageName);
}

void InfoViewController::loadUserInfo()
{
    api()
        .call<UserInfo>(QStringLiteral("100203"), {{QStringLiteral("psnId"), Session::psnId()}},
                        RequestScope::Errors::Silent)
        .busy()
        .success([this](const UserInfo &user) {
            // The cards are copied into the submission's own type; person() picks from them what
            // the card row and the arguments use.
            QList<RegistrationSubmission::Card> cards;
            for (const SingleCard &card : user.cardList)
                cards.append({card.cardType, card.getCardTypeName(), card.cardNumber, card.isDefault()});
            m_person = RegistrationSubmission::person(user.name, user.idCard, user.mobile, cards);
            const QHash<QString, QString> contents{{kNameRow, m_person.name},
                                                   {kCardRow, m_person.cardText},
                                                   {kIdCardRow, m_person.idCard},
                                                   {kMobileRow, m_person.mobile}};
            // Rows look up their content by title; a title missing from the hash gets an empty
            // string.
            for (Row &row : m_personRows)
                row.content = contents.value(row.title);
            // The arguments are built only after user info succeeds, so while 100203 fails the
            // button stays disabled.
            getRegistration();
        });
}

void InfoViewController::getRegistration()
{
    // The previous type is passed in along with the context.
    m_timeSharingType = RegistrationSubmission::timeSharingType(bookingContext(), m_timeSharingType);
    // The number shows only for type 2, with a number chosen, and when IF_SHOW_GH_NUMBER reads as
    // 0.
    const bool showsNumber =
        m_timeSharingType == 2 && m_numberDic
        && IntegerValue::of(QStringView(KQConfigure::configure(QStringLiteral("IF_SHOW_GH_NUMBER")))) == 0;
    if (showsNumber)
        m_labelNumber->setText(m_numberDic->numId);
    m_labelNumber->setVisible(showsNumber);
    RegistrationSubmission::writeArgs(bookingContext(), m_argsDic, m_sch, m_ghRegType, m_person, m_timeSharingType,
                                      m_numberDic, m_fee.value_or(QString()));
    if (!m_fee)
        m_argsDic.remove(QStringLiteral("fee")); // written once a price is known
    // This path returns at once; the price arrives later through askRealCost's handlers.
    if (RegistrationSubmission::asksRealCost(bookingContext(), m_ghRegType)) {
        askRealCost();
        return;
    }
    // A schedule whose fee is no amount gives no price: nothing is shown or booked.
    const std::optional<QString> fee = RegistrationSubmission::scheduleFee(m_sch);
    if (!fee) {
        // forgetPrice also disables the button, and the one-shot booking from the card chooser is
        // dropped.
        forgetPrice();
        m_chooseCardThenRegistrateNow = false;
        reloadRows();
        return;
    }
    setPrice(*fee);
    afterPrice();
}

void InfoViewController::askRealCost()
{
    // An earlier answer is no price for this check: nothing is booked at it while it runs or if it fails.
    forgetPrice();
    api()
        .call<RealCost>(QStringLiteral("100727"), RegistrationSubmission::realCostArgs(bookingContext(), m_sch),
                        RequestScope::Errors::Silent)
        .busy()
        // The price bar says it failed, with its own button to ask again.
        .fills(m_priceFailure)
        .complete([this] { reloadRows(); })
        .unsuccessful([this] {
            // The card chooser's booking goes with the price: once a price came, the patient books again.
            m_chooseCardThenRegistrateNow = false;
        })
        .success([this](const RealCost &cost) {
            setPrice(cost.allFee);
            afterPrice();
        });
}

QLabel *InfoViewController::priceFailureLabel() const
{
    return m_priceFailure->label();
}

QPushButton *InfoViewController::priceRetryButton() const
{
    return m_priceFailure->retryButton();
}

// Stores the price and shows it, HTML-escaped, in the price colour followed by "元". "fee" goes
// into m_argsDic only once it has been built; otherwise the next writeArgs takes it from m_fee.
void InfoViewController::setPrice(const QString &fee)
{
    m_fee = fee;
    if (!m_argsDic.isEmpty())
        m_argsDic.insert(QStringLiteral("fee"), fee);
    m_priceLabel->setText(QStringLiteral("<span style=\"color:%1\">%2</span><span style=\"color:black\">元</span>")
                              .arg(Theme::css(Theme::priceAmountColor()), fee.toHtmlEscaped()));
}

void InfoViewController::forgetPrice()
{
    m_fee.reset();
    m_argsDic.remove(QStringLiteral("fee"));
    m_priceLabel->clear();
    // Nothing can be booked without a price.
    m_btn->setEnabled(false);
}

bool InfoViewController::mayBook() const
{
    // Booking needs both the arguments from the person and a known price.
    return !m_argsDic.isEmpty() && m_fee.has_value();
}

void InfoViewController::afterPrice()
{
    reloadRows();
    m_btn->setEnabled(mayBook());
    // The flag is cleared before booking, so a later afterPrice does not submit a second time.
    if (m_chooseCardThenRegistrateNow) {
        m_chooseCardThenRegistrateNow = false;
        registrateNow();
    }
}

void InfoViewController::btnClick()
{
    // The click is counted even when mayBook then refuses it.
    StatisticsClient::shared().event(QStringLiteral("registerImmediatelyButtonClick"),
                                     QStringLiteral("立即挂号按钮的点击次数"));
    if (!mayBook())
        return;
    // The step depends on the hospital's card rule and the person's card number.
    switch (RegistrationSubmission::submitStep(m_hosMustCard, m_person.cardNumber)) {
    case RegistrationSubmission::SubmitStep::CardQuestion:
        // One answer opens the card chooser with this screen as its delegate. The other books at
        // once with cardType and cardNumber set to empty strings.
        confirm(
            QStringLiteral("尊敬的用户，请确认是否使用就诊卡进行挂号"), QStringLiteral("无就诊卡"),
            QStringLiteral("有就诊卡"), [this] { openCards(true); },
            [this] {
                m_argsDic.insert(QStringLiteral("cardType"), QStringLiteral(""));
                m_argsDic.insert(QStringLiteral("cardNumber"), QStringLiteral(""));
                registrateNow();
            });
        break;
    case RegistrationSubmission::SubmitStep::ChooseCardFirst:
        alert(QStringLiteral("请选择就诊卡"));
        break;
    case RegistrationSubmission::SubmitStep::Confirm:
        confirm(RegistrationSubmission::confirmMessage(m_sch), QStringLiteral("否"), QStringLiteral("是"),
                [this] { registrateNow(); });
        break;
    case RegistrationSubmission::SubmitStep::Nothing:
        break;
    }
}

// Depending on the context this opens the unpaid order by its stored id, the chosen hospital's
// records, or the records of all hospitals.
void InfoViewController::openUnpaidOrder()
{
    if (RegistrationSubmission::opensUnpaidOrder(bookingContext()))
        openOrder(RegistrationSubmission::unpaidOrderProperties(bookingContext(), m_unPayOrderId));
    else if (RegistrationSubmission::recordsOfChosenHospital(bookingContext()))
        push(std::make_unique<SingleHosMyRegistrationViewController>());
    else
        push(std::make_unique<MyRegistrationViewController>());
}

void InfoViewController::registrateNow()
{
    // Errors are alerted to the user. An unpaid order already in place sends the user there
    // instead of to payment.
    api()
        .call<SubmittedRegistration>(QStringLiteral("100710"), m_argsDic, RequestScope::Errors::Alert)
        .busy()
        .userStarted()
        .success([this](const SubmittedRegistration &submitted) {
            if (submitted.unPayforExist) {
                m_unPayOrderId = *submitted.unPayforExist;
                alert(submitted.messageOut, QStringLiteral("确定"), [this] { openUnpaidOrder(); });
                return;
            }
            openOrder(RegistrationSubmission::orderDetailProperties(bookingContext(), submitted));
        });
}

void InfoViewController::openOrder(const QVariantMap &properties)
{
    // The payment screen is pushed by name, with its title taken from the context and the
    // registration type.
    pushScreen(QStringLiteral("PaymentViewController"), properties,
               RegistrationSubmission::orderTitle(bookingContext(), m_ghRegType));
}

void InfoViewController::openCards(bool asDelegate)
{
    // A screen that cannot be made by name leaves this screen as it is.
    std::unique_ptr<ViewController> cards = makeScreen(QStringLiteral("ChooseCardViewController"));
    if (!cards)
        return;
    if (asDelegate)
        setDelegateOf<ChooseCardViewControllerDelegate>(cards.get(), this);
    push(std::move(cards));
}

// Only sets the flag. Booking happens at the next successful afterPrice, which the next appearance
// reaches through loadUserInfo and getRegistration. A failed 100727 clears the flag.
void InfoViewController::chooseCardThenGoToRegistrate()
{
    m_chooseCardThenRegistrateNow = true;
}

void InfoViewController::popToRoot()
{
    // Selects the first tab, then pops this stack to its root.
    if (TabBarController *tabs = tabBarController())
        tabs->setSelectedIndex(0);
    if (NavigationController *nav = navigationController())
        nav->popToRootViewControllerAnimated(true);
}

/*
 * Shows one examination package fetched by its code: name, price, audience, introduction, the item
 * table, notes and after-sale service on one scrolling page, with a buy button docked below.
 * viewDidLoad builds the page hidden and starts the request. showDetail fills the page, reveals
 * the header and footer and sizes the table. buyBtnClick passes the stored detail to the booking
 * form.
 */
#include "reports/PhysicalExaminationDetailViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "models/MoneyText.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "reports/PhysicalExaminationContentTableViewCell.h"
#include "reports/PhysicalExaminationInfoViewController.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every value label on the page is plain text and wraps; the name becomes its object name.
QLabel *detailLabel(QWidget *parent, const QString &name, TextStyle style, const QColor &color)
{
    QLabel *label = new PlainLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Theme::setTextStyle(label, style, color);
    return label;
}

// Section titles share one heading style in the theme colour and carry no object name.
QLabel *caption(QWidget *parent, const QString &text)
{
    auto *label = detailLabel(parent, QString(), TextStyle::Heading, Theme::themeColor());
    label->setText(text);
    return label;
}

} // namespace

PhysicalExaminationDetailViewController::PhysicalExaminationDetailViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_items(&PhysicalExaminationContentTableViewCell::rowData)
{
    setObjectName(QStringLiteral("PhysicalExaminationDetailViewController"));
}

void PhysicalExaminationDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("体检套餐"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The package, its items and the notes scroll as one page above the buy
    // button; the item table is as tall as its rows.
    auto *scrollHolder = new QWidget(this);
    // ScrollContent::fill provides the scrolling page inside scrollHolder, which takes all the
    // space above the button.
    QWidget *content = ScrollContent::fill(scrollHolder, QStringLiteral("detailScroll"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    layout->addWidget(scrollHolder, 1);

    m_headerView = new QWidget(content);
    // The header and footer stay hidden until an answer arrives, so without one only the empty
    // table and the button are shown.
    m_headerView->hide();
    Theme::fill(m_headerView, Theme::cellColor());
    auto *header = new QVBoxLayout(m_headerView);
    header->setContentsMargins(Theme::sideMargins(12, 12));
    header->setSpacing(8);
    m_lblPackageName =
        detailLabel(m_headerView, QStringLiteral("lblPackageName"), TextStyle::Figure, Theme::textColor());
    m_lblPrice = detailLabel(m_headerView, QStringLiteral("lblPrice"), TextStyle::Title, Theme::checkupPriceColor());
    m_lblFitPeople =
        detailLabel(m_headerView, QStringLiteral("lblFitPeople"), TextStyle::Caption, Theme::secondaryTextColor());
    m_lblIntroduce =
        detailLabel(m_headerView, QStringLiteral("lblIntroduce"), TextStyle::Caption, Theme::secondaryTextColor());
    header->addWidget(m_lblPackageName);
    auto *priceRow = new QHBoxLayout;
    priceRow->addWidget(caption(m_headerView, QStringLiteral("价格(元)：")));
    priceRow->addWidget(m_lblPrice, 1);
    header->addLayout(priceRow);
    header->addWidget(caption(m_headerView, QStringLiteral("适用人群")));
    header->addWidget(m_lblFitPeople);
    header->addWidget(caption(m_headerView, QStringLiteral("套餐介绍")));
    header->addWidget(m_lblIntroduce);
    header->addWidget(caption(m_headerView, QStringLiteral("检查项目")));
    contentLayout->addWidget(m_headerView);

    m_tableview = new TableView(content);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setCellDelegate(new PhysicalExaminationContentTableViewCell);
    m_tableview->setModel(&m_items);
    // The table shows at full height inside the outer scroll, so it gets no scroll bar of its own
    // and stays at height 0 until showDetail measures its rows.
    m_tableview->listView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableview->listView()->setFixedHeight(0);
    contentLayout->addWidget(m_tableview);

    m_footerView = new QWidget(content);
    m_footerView->hide();
    Theme::fill(m_footerView, Theme::cellColor());
    auto *footer = new QVBoxLayout(m_footerView);
    footer->setContentsMargins(Theme::sideMargins(12, 12));
    footer->setSpacing(8);
    m_lblNotice =
        detailLabel(m_footerView, QStringLiteral("lblNotice"), TextStyle::Caption, Theme::secondaryTextColor());
    m_lblAfterSaleService = detailLabel(m_footerView, QStringLiteral("lblAfterSaleService"), TextStyle::Caption,
                                        Theme::secondaryTextColor());
    footer->addWidget(caption(m_footerView, QStringLiteral("购买须知")));
    footer->addWidget(m_lblNotice);
    footer->addWidget(caption(m_footerView, QStringLiteral("售后服务")));
    footer->addWidget(m_lblAfterSaleService);
    contentLayout->addWidget(m_footerView);
    // The stretch keeps a short page at the top instead of spreading its sections apart.
    contentLayout->addStretch(1);

    m_buyButton = new QPushButton(QStringLiteral("立即购买"), this);
    m_buyButton->setObjectName(QStringLiteral("buyButton"));
    m_buyButton->setMinimumHeight(Theme::rowHeight());
    Theme::setButtonStyle(m_buyButton, ButtonStyle::Docked, TextStyle::Lead);
    connect(m_buyButton, &QPushButton::clicked, this, &PhysicalExaminationDetailViewController::buyBtnClick);
    layout->addWidget(m_buyButton);

    // Loads once, when the view is built, not on each appearance.
    loadData();
}

void PhysicalExaminationDetailViewController::loadData()
{
    // Asks service 102403 for the package of the chosen hospital; errors stay silent and only
    // success is handled, so on failure the page stays blank.
    api()
        .call<CheckupPackageDetail>(
            QStringLiteral("102403"),
            {{QStringLiteral("hosId"), ChosenHospital::hosId()}, {QStringLiteral("packageCode"), m_packageCode}},
            RequestScope::Errors::Silent)
        .busy()
        .success([this](const CheckupPackageDetail &detail) { showDetail(detail); });
}

void PhysicalExaminationDetailViewController::showDetail(const CheckupPackageDetail &detail)
{
    // Kept whole for the buy button.
    m_dicDetail = detail;
    m_lblPackageName->setText(detail.packageName);
    // An amount that MoneyText cannot format shows as an empty price.
    m_lblPrice->setText(MoneyText::amount(detail.price).value_or(QString()));
    m_lblFitPeople->setText(detail.fitPeople);
    m_lblIntroduce->setText(detail.introduce);
    m_lblNotice->setText(detail.notice);
    m_lblAfterSaleService->setText(detail.afterSaleService);
    m_headerView->show();
    m_footerView->show();
    // The rows must be set before the heights are summed below.
    m_items.setRows(detail.itemList);
    QListView *list = m_tableview->listView();
    int height = 0;
    // The list's height is the sum of every row's size hint, so rows of 61 and 48 fix it at 109,
    // and the outer page scrolls instead of the table.
    for (int row = 0; row < m_items.rowCount(); ++row)
        height += list->sizeHintForRow(row);
    list->setFixedHeight(height);
}

void PhysicalExaminationDetailViewController::buyBtnClick()
{
    // The form gets whatever detail was last stored, and push then hands it to the navigation.
    auto form = std::make_unique<PhysicalExaminationInfoViewController>();
    form->setDicDetail(m_dicDetail);
    push(std::move(form));
}

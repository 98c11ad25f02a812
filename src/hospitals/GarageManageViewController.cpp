#include "hospitals/GarageManageViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "hospitals/GarageManageTableViewCell.h"
#include "hospitals/MainImageViewController.h"
#include "platform/foundation/Clock.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

GarageManageViewController::GarageManageViewController(QWidget *parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("GarageManageViewController"));
}

QString GarageManageViewController::noticeText()
{
    return QStringLiteral(
        "车库须知：\n本结果来源于医院，仅供参考，具体车位请以医院实际可停放车位为准，更多疑问请咨询院方。");
}

void GarageManageViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Theme::fill(this, Theme::backgroundColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 15, 0, 0);

    m_manageTableView = new TableView(this);
    m_manageTableView->setObjectName(QStringLiteral("ManageTableView"));
    m_model = new TableModel<QJsonObject>(
        [this](const QJsonObject &floor, int role) -> QVariant {
            switch (role) {
            case Qt::DisplayRole:
                return ServiceValue::text(floor.value(QStringLiteral("floorName")));
            case GarageManageTableViewCell::LeftNumRole:
                return ServiceValue::text(floor.value(QStringLiteral("leftNum")));
            case GarageManageTableViewCell::UpdateTimeRole:
                return m_strTime;
            default:
                return QVariant();
            }
        },
        this);
    auto *cell = new GarageManageTableViewCell;
    cell->setSeparatorsShown(false);
    m_manageTableView->setCellDelegate(cell);
    m_manageTableView->setModel(m_model);

    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("noticeFooter"));
    footer->setFixedHeight(kFooterHeight);
    auto *footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->setSpacing(0);
    auto *line = new QWidget(footer);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    Theme::fill(line, Theme::panelLineColor());
    footerLayout->addWidget(line);
    QLabel *notice = new PlainLabel(noticeText(), footer);
    notice->setObjectName(QStringLiteral("noticeLabel"));
    notice->setWordWrap(true);
    Theme::setTextStyle(notice, TextStyle::Caption, Theme::parkingNoticeColor());
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setContentsMargins(17, 14, 17, 15);
    footerLayout->addWidget(notice, 1);
    m_manageTableView->setTableFooterView(footer);
    layout->addWidget(m_manageTableView, 1);
    layout->addStretch(0);
    connect(m_manageTableView, &TableView::rowTapped, this, [this](int, int row) { didSelectRow(row); });
    loadData();
}

void GarageManageViewController::loadData()
{
    // Every row shows when the count was asked, not when it came.
    m_strTime = Clock::now().toString(QStringLiteral("HH:mm"));
    api()
        .call<QJsonArray>(QStringLiteral("101201"), {{QStringLiteral("hosId"), ChosenHospital::hosId()}},
                          RequestScope::Errors::Silent)
        .busy()
        .success([this](const QJsonArray &floors) {
            m_arrayData = floors;
            reload();
        })
        .failure([this](const QJsonValue &, const QString &) { reload(); });
}

void GarageManageViewController::reload()
{
    QList<QJsonObject> rows;
    for (const QJsonValue &floor : std::as_const(m_arrayData))
        rows << floor.toObject();
    m_model->setRows(rows);
    // The notice follows the last floor, as a table's footer does; a long
    // list takes the whole screen and scrolls.
    m_manageTableView->setMaximumHeight(int(rows.size()) * GarageManageTableViewCell::kRowHeight + kFooterHeight + 2);
}

void GarageManageViewController::didSelectRow(int row)
{
    const QString name = ServiceValue::text(m_arrayData.at(row).toObject().value(QStringLiteral("floorName")));
    auto floor = std::make_unique<MainImageViewController>();
    floor->setFloorName(name);
    floor->setTitle(name);
    push(std::move(floor));
}

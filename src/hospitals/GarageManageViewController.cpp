/*
 * Lists the chosen hospital's parking floors with their free places. viewDidLoad builds the table,
 * its delegate and a fixed-height notice footer, then hands loading to a refresh-only pager whose
 * requests call service 101201. An answer replaces m_arrayData; the model shows it with the time
 * stored when the request went out, and the table's height is capped to its rows plus the footer.
 * Tapping a floor pushes a plan screen for that floor, titled with its name.
 */
#include "hospitals/GarageManageViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "hospitals/GarageManageTableViewCell.h"
#include "hospitals/MainImageViewController.h"
#include "hospitals/models/ParkingFloors.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

GarageManageViewController::GarageManageViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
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
    m_model = new TableModel<ParkingFloor>(
        [this](const ParkingFloor &floor, int role) {
            // The model reads m_strTime each time it is asked, so every row shows the time of the
            // latest request.
            return GarageManageTableViewCell::rowData(floor, m_strTime, role);
        },
        this);
    auto *cell = new GarageManageTableViewCell;
    cell->setSeparatorsShown(false);
    m_manageTableView->setCellDelegate(cell);
    m_manageTableView->setModel(m_model);

    // The footer is a fixed kFooterHeight block: a 1-pixel line over the word-wrapped notice.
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
    // Stretch 1 lets the notice take the footer's height below the line.
    footerLayout->addWidget(notice, 1);
    m_manageTableView->setTableFooterView(footer);
    layout->addWidget(m_manageTableView, 1);
    // This stretch takes whatever height the capped table leaves, keeping a short table at the
    // top.
    layout->addStretch(0);
    // Only the row is used; the section that rowTapped passes is ignored.
    connect(m_manageTableView, &TableView::rowTapped, this, [this](int, int row) { didSelectRow(row); });
    // An empty list shows only the notice.
    m_manageTableView->setEmptyText(QString());
    // The pager calls requestFloors with each request it makes.
    m_paging = new ListPaging(
        m_manageTableView, ListPaging::Mode::RefreshOnly,
        [this](const PageRequest &request) { requestFloors(request); }, this);
    // Loading starts as soon as the view is built.
    loadData();
}

void GarageManageViewController::loadData()
{
    m_paging->reload();
}

void GarageManageViewController::requestFloors(const PageRequest &request)
{
    // Every row shows when the count was asked, not when it came.
    m_strTime = Clock::now().toString(QStringLiteral("HH:mm"));
    api()
        .call<ParkingFloors>(QStringLiteral("101201"), {{QStringLiteral("hosId"), ChosenHospital::hosId()}},
                             RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success([this](const ParkingFloors &parking) {
            // The whole list is replaced, not appended to.
            m_arrayData = parking.floors;
            reload();
        });
}

void GarageManageViewController::reload()
{
    // Rows are set first, then the height cap below; 3 floors cap the table at 3×64 + 100 + 2 =
    // 294.
    m_model->setRows(m_arrayData);
    // The notice follows the last floor, as a table's footer does; a long
    // list takes the whole screen and scrolls.
    m_manageTableView->setMaximumHeight(int(m_arrayData.size()) * GarageManageTableViewCell::kRowHeight + kFooterHeight
                                        + 2);
}

void GarageManageViewController::didSelectRow(int row)
{
    // A row outside the current list does nothing.
    if (row < 0 || row >= m_arrayData.size())
        return;
    const QString name = m_arrayData.at(row).floorName;
    // The plan screen gets the floor's name and uses it as its title; push takes the screen over.
    auto floor = std::make_unique<MainImageViewController>();
    floor->setFloorName(name);
    floor->setTitle(name);
    push(std::move(floor));
}

#include "registration/SingleHosMyLineNumberViewController.h"

#include "common/RequestScope.h"
#include "common/SegmentedControl.h"
#include "core/AppMode.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "core/Session.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/MyLineNumberTableViewCell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QList<SingleLineNumber> entries(const std::optional<LineNumberModel> &model)
{
    return model ? model->list : QList<SingleLineNumber>();
}

} // namespace

SingleHosMyLineNumberViewController::SingleHosMyLineNumberViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("SingleHosMyLineNumberViewController"));
}

QWidget *SingleHosMyLineNumberViewController::segmentControl() const
{
    return m_segmentBar;
}

QPushButton *SingleHosMyLineNumberViewController::segmentButton(int index) const
{
    return m_segmentBar->button(index);
}

int SingleHosMyLineNumberViewController::selectedSegmentIndex() const
{
    return m_segmentBar->selectedIndex();
}

void SingleHosMyLineNumberViewController::setSelectedSegmentIndex(int index)
{
    m_segmentBar->setSelectedIndex(index);
}

void SingleHosMyLineNumberViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("排队叫号"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_segmentBar = new SegmentedControl({QStringLiteral("科室叫号"), QStringLiteral("我的叫号")}, this);
    m_segmentBar->setObjectName(QStringLiteral("segmentControl"));
    m_segmentBar->setMetrics(30, QMargins(15, 8, 15, 8));
    connect(m_segmentBar, &SegmentedControl::segmentTapped, this, [this](int) { segmentedControlValueChange(); });
    layout->addWidget(m_segmentBar);

    m_labelNoMyNumbers = new PlainLabel(QStringLiteral("暂无叫号信息"), this);
    m_labelNoMyNumbers->setObjectName(QStringLiteral("labelNoMyNumbers"));
    m_labelNoMyNumbers->setAlignment(Qt::AlignCenter);
    m_labelNoMyNumbers->setContentsMargins(0, 30, 0, 30);
    Theme::setTextStyle(m_labelNoMyNumbers, TextStyle::Body, Theme::placeholderTextColor());
    m_labelNoMyNumbers->hide();
    layout->addWidget(m_labelNoMyNumbers);

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableview"));
    // The single-hospital build (appMode 1) shows no hospital line.
    const bool singleHospitalBuild = AppMode::isSingleHospital();
    m_tableView->setCellDelegate(new MyLineNumberTableViewCell(singleHospitalBuild));
    m_tableView->setModel(&m_rows);
    m_tableView->setRefreshEnabled(true);
    m_tableView->setEmptyView(m_labelNoMyNumbers, TableView::EmptyViewPlace::Beside);
    layout->addWidget(m_tableView, 1);
    // A pull asks again for the segment shown; one answer holds the whole list.
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requestList(request); }, this);
    if (IntegerValue::of(KQConfigure::configure(QStringLiteral("IF_SHOW_QUEUING"))) == 1) {
        m_segmentBar->hide();
        setSelectedSegmentIndex(1);
    }
    m_paging->reload();
    // Both lists are the person's to ask again; the list asks for the segment shown.
    whenPersonChanges([this] {
        m_arrMyLineNumber.reset();
        m_arrDeptLineNumber.reset();
    });
}

QJsonObject SingleHosMyLineNumberViewController::deptArgs(bool *hasHospital) const
{
    const QString hosId = ChosenHospital::hosId();
    *hasHospital = !hosId.isEmpty();
    return {{QStringLiteral("type"), QStringLiteral("")}, {QStringLiteral("hosId"), hosId}};
}

QJsonObject SingleHosMyLineNumberViewController::myArgs()
{
    return {{QStringLiteral("psnId"), Session::psnId()}};
}

bool SingleHosMyLineNumberViewController::showsOnlyMine() const
{
    return m_segmentBar->isHidden();
}

void SingleHosMyLineNumberViewController::refreshing()
{
    m_paging->reload();
}

void SingleHosMyLineNumberViewController::requestList(const PageRequest &request)
{
    const bool dept = selectedSegmentIndex() == 0;
    // The other segment's list, never answered yet, is asked behind this one.
    const bool otherUnknown = !showsOnlyMine() && !(dept ? m_arrMyLineNumber : m_arrDeptLineNumber);
    bool hasHospital = true;
    const QJsonObject args = dept ? deptArgs(&hasHospital) : myArgs();
    if (!hasHospital) {
        // No hospital chosen (the region home clears the choice): there is no
        // department queue to ask for, and the list is known to be empty.
        m_arrDeptLineNumber = LineNumberModel{};
        m_paging->complete(request)();
        m_rows.setRows({});
    } else {
        api()
            .call<std::optional<LineNumberModel>>(dept ? QStringLiteral("100802") : QStringLiteral("100801"), args,
                                                  RequestScope::Errors::Silent)
            .busy()
            .page(m_paging, request)
            .success([this, dept](const std::optional<LineNumberModel> &model) {
                (dept ? m_arrDeptLineNumber : m_arrMyLineNumber) = model.value_or(LineNumberModel{});
                m_rows.setRows(shownList());
            });
    }
    if (otherUnknown)
        loadBehind(!dept);
}

void SingleHosMyLineNumberViewController::loadBehind(bool dept)
{
    bool hasHospital = true;
    const QJsonObject args = dept ? deptArgs(&hasHospital) : myArgs();
    if (!hasHospital) {
        m_arrDeptLineNumber = LineNumberModel{};
        return;
    }
    // Asked behind the shown list: its own segment asks again, and says so, when chosen.
    api()
        .call<std::optional<LineNumberModel>>(dept ? QStringLiteral("100802") : QStringLiteral("100801"), args,
                                              RequestScope::Errors::Silent)
        .busy()
        .keepsScreen(QStringLiteral("the other segment's list, shown when it is chosen"))
        .success([this, dept](const std::optional<LineNumberModel> &model) {
            (dept ? m_arrDeptLineNumber : m_arrMyLineNumber) = model.value_or(LineNumberModel{});
        });
}

void SingleHosMyLineNumberViewController::segmentedControlValueChange()
{
    if (selectedSegmentIndex() == 0 ? m_arrDeptLineNumber.has_value() : m_arrMyLineNumber.has_value()) {
        showList(shownList());
        return;
    }
    // This segment's list got no answer yet: it is asked for now, and only
    // its answer may say it is empty, its failure the table's.
    m_paging->reload();
}

QList<SingleLineNumber> SingleHosMyLineNumberViewController::shownList() const
{
    return entries(selectedSegmentIndex() == 0 ? m_arrDeptLineNumber : m_arrMyLineNumber);
}

void SingleHosMyLineNumberViewController::showList(const QList<SingleLineNumber> &list)
{
    m_rows.setRows(list);
    // The segment's rows came from its list's answer, maybe one asked behind
    // the other's: it says whether it is empty, and the other segment's load
    // on its way no longer lands here.
    bool hasHospital = true;
    const bool dept = selectedSegmentIndex() == 0;
    api().shown(m_tableView, dept ? QStringLiteral("100802") : QStringLiteral("100801"),
                dept ? deptArgs(&hasHospital) : myArgs());
}

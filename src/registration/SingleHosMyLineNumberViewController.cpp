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
    // A refusal keeps the list and what it says quietly.
    m_paging->setEmptyStateWaitsForAnswer(true);
    m_paging->reload();
    whenPersonChanges([this] {
        // Both lists are asked for again, as on opening.
        m_arrMyLineNumber.reset();
        m_arrDeptLineNumber.reset();
        m_rows.setRows({});
        m_started = false;
        m_paging->forget();
        // Nobody signed in is asked nothing for.
        if (Session::isSignedIn())
            m_paging->reload();
    });
}

void SingleHosMyLineNumberViewController::startLoading(const PageRequest &request)
{
    if (IntegerValue::of(KQConfigure::configure(QStringLiteral("IF_SHOW_QUEUING"))) == 1) {
        m_segmentBar->hide();
        // Chosen before the answer: a pull or "重新加载" asks for the list shown, whatever this load's outcome.
        setSelectedSegmentIndex(1);
        loadMyLineNumberWithSuccess(request, [this] { segmentedControlValueChange(); });
    } else {
        // The patient's numbers are fetched after the department's, whatever
        // their outcome, and shown when their segment is chosen.
        loadDeptLineNumberWithSuccess(request, [this] { loadMyLineNumberWithSuccess(std::nullopt, {}); });
    }
}

QJsonObject SingleHosMyLineNumberViewController::deptArgs(bool *hasHospital) const
{
    const QString hosId = ChosenHospital::hosId();
    *hasHospital = !hosId.isEmpty();
    return {{QStringLiteral("type"), QStringLiteral("")}, {QStringLiteral("hosId"), hosId}};
}

void SingleHosMyLineNumberViewController::loadMyLineNumberWithSuccess(std::optional<PageRequest> page,
                                                                      std::function<void()> success)
{
    auto call = api().call<std::optional<LineNumberModel>>(
        QStringLiteral("100801"), {{QStringLiteral("psnId"), Session::psnId()}}, RequestScope::Errors::Silent);
    call.busy().success([this, success](const std::optional<LineNumberModel> &model) {
        m_arrMyLineNumber = model.value_or(LineNumberModel{});
        if (success)
            success();
    });
    if (page)
        call.page(m_paging, *page);
    else
        // Asked behind the department's list: its own segment says it got no answer when chosen.
        call.keepsScreen(QStringLiteral("the person's numbers behind the department's list"));
}

void SingleHosMyLineNumberViewController::loadDeptLineNumberWithSuccess(const PageRequest &page,
                                                                        std::function<void()> success)
{
    bool hasHospital = false;
    const QJsonObject args = deptArgs(&hasHospital);
    if (!hasHospital) {
        // No hospital chosen (the region home clears the choice): there is no
        // department queue to ask for, and the list is known to be empty.
        m_arrDeptLineNumber = LineNumberModel{};
        m_paging->complete(page)();
        if (success)
            success();
        return;
    }
    api()
        .call<std::optional<LineNumberModel>>(QStringLiteral("100802"), args, RequestScope::Errors::Silent)
        .busy()
        .complete([success] {
            if (success)
                success();
        })
        .page(m_paging, page)
        .success([this](const std::optional<LineNumberModel> &model) {
            m_arrDeptLineNumber = model.value_or(LineNumberModel{});
            m_rows.setRows(shownList());
        });
}

void SingleHosMyLineNumberViewController::refreshing()
{
    m_paging->reload();
}

void SingleHosMyLineNumberViewController::requestList(const PageRequest &request)
{
    // The first load asks for both lists in turn.
    if (!m_started) {
        m_started = true;
        startLoading(request);
        return;
    }
    const bool dept = selectedSegmentIndex() == 0;
    bool hasHospital = true;
    const QJsonObject args = dept ? deptArgs(&hasHospital) : QJsonObject{{QStringLiteral("psnId"), Session::psnId()}};
    if (!hasHospital) {
        m_paging->complete(request)();
        return;
    }
    api()
        .call<std::optional<LineNumberModel>>(dept ? QStringLiteral("100802") : QStringLiteral("100801"), args,
                                              RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success([this, dept](const std::optional<LineNumberModel> &model) {
            (dept ? m_arrDeptLineNumber : m_arrMyLineNumber) = model.value_or(LineNumberModel{});
            showList(shownList());
        });
    // The patient's numbers that got no answer behind the department's are asked again with them.
    if (dept && !m_arrMyLineNumber)
        loadMyLineNumberWithSuccess(std::nullopt, {});
}

void SingleHosMyLineNumberViewController::segmentedControlValueChange()
{
    if (selectedSegmentIndex() == 0 ? m_arrDeptLineNumber.has_value() : m_arrMyLineNumber.has_value()) {
        showList(shownList());
        return;
    }
    // This segment's list got no answer yet: it is asked for now, and only
    // its answer may say it is empty, its failure the table's.
    m_rows.setRows({});
    m_tableView->setLoadState({});
    m_paging->reload();
}

QList<SingleLineNumber> SingleHosMyLineNumberViewController::shownList() const
{
    return entries(selectedSegmentIndex() == 0 ? m_arrDeptLineNumber : m_arrMyLineNumber);
}

void SingleHosMyLineNumberViewController::showList(const QList<SingleLineNumber> &list)
{
    m_rows.setRows(list);
    // The segment's rows came from its list's answer, maybe one asked behind the other's.
    bool hasHospital = true;
    const bool dept = selectedSegmentIndex() == 0;
    api().markShown(m_tableView, dept ? QStringLiteral("100802") : QStringLiteral("100801"),
                    dept ? deptArgs(&hasHospital) : QJsonObject{{QStringLiteral("psnId"), Session::psnId()}});
    // The segment's list was answered: it says whether it is empty; the other
    // segment's failed load is not its.
    m_tableView->setLoadState({LoadState::Phase::Answered, {}});
}

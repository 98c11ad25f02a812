// First paint of a list screen holding 50 rows and the same screen holding
// 5,000, side by side in one run; the ratio of their medians is printed last.
// The screen is a list as every list is made (a table paged by ListPaging)
// with the hospital choice's painted cells (picture, name, grade badge),
// answered at once.
//
//   bench_list [benchmark flags]

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "hospitals/HospitalSearchTableViewCell.h"
#include "platform/ui/TableView.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QListView>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <vector>

namespace {

QList<SingleHospital> hospitals(int count)
{
    QList<SingleHospital> list;
    for (int i = 0; i < count; ++i) {
        SingleHospital hospital;
        hospital.hosId = QString::number(i);
        hospital.hosName = QStringLiteral("第%1人民医院").arg(i);
        hospital.hosLevel = QStringLiteral("三级甲等");
        list << hospital;
    }
    return list;
}

QVariant hospitalRow(const SingleHospital &hospital, int role)
{
    return HospitalSearchTableViewCell::data(hospital, false, role);
}

class HospitalListScreen : public BaseViewController
{
public:
    explicit HospitalListScreen(QList<SingleHospital> answer)
        : BaseViewController(PersonData::None), m_answer(std::move(answer))
    { }

    TableView *tableView() const { return m_table; }

    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        m_table = new TableView(this);
        m_table->setCellDelegate(new HospitalSearchTableViewCell);
        m_table->setModel(&m_rows);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_table);
        m_paging = new ListPaging(
            m_table, ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); }, this);
        m_paging->reload();
    }

private:
    void requestPage(const PageRequest &request)
    {
        m_paging->complete(request)();
        m_paging->show(request, m_rows, m_answer);
    }

    QList<SingleHospital> m_answer;
    TableModel<SingleHospital> m_rows{hospitalRow};
    TableView *m_table = nullptr;
    ListPaging *m_paging = nullptr;
};

class PaintSeen : public QObject
{
public:
    bool seen = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

void paintOnce(const QList<SingleHospital> &answer)
{
    QWidget window;
    window.resize(375, 667);
    auto *screen = new HospitalListScreen(answer);
    screen->setParent(&window);
    screen->resize(window.size());
    screen->loadViewIfNeeded();
    PaintSeen painted;
    screen->tableView()->listView()->viewport()->installEventFilter(&painted);
    window.show();
    while (!painted.seen)
        QApplication::processEvents();
    // The paint itself has run once processEvents returns after it.
    QApplication::processEvents();
}

void BM_ListFirstPaint(benchmark::State &state)
{
    const QList<SingleHospital> answer = hospitals(int(state.range(0)));
    for (auto _ : state)
        paintOnce(answer);
}
BENCHMARK(BM_ListFirstPaint)->Arg(50)->Arg(5000)->Repetitions(15)->Unit(benchmark::kMillisecond);

// Keeps the medians so the ratio can be printed after the table.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.str()] = run.GetAdjustedRealTime();
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC")));
    // Fonts, styles and caches fill on the first paints of all; neither size pays for them.
    for (int warm = 0; warm < 50; ++warm)
        paintOnce(hospitals(warm % 2 ? 50 : 5000));
    // The two sizes take turns, so a change in the machine's load falls on both.
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    double small = 0;
    double large = 0;
    for (const auto &[name, median] : reporter.medians) {
        if (name.rfind("BM_ListFirstPaint/50/", 0) == 0)
            small = median;
        else if (name.rfind("BM_ListFirstPaint/5000/", 0) == 0)
            large = median;
    }
    if (small <= 0 || large <= 0)
        return 1;
    std::printf("first paint, 5000 rows over 50 rows (medians): %.3f\n", large / small);
    return 0;
}

// Costs on the request path: signing one envelope, and decoding a large
// schedule answer beside a bare JSON parse of the same bytes.
#include "common/UserDefaultsUtils.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/json/ModelRegistry.h"
#include "registration/models/RegistrationModels.h"
#include "registration/models/SchJsonModel.h"
#include "service/BaseHandler.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

QByteArray scheduleAnswer(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        list.append(QJsonObject{
            {"schId", QString::number(100000 + i)}, {"schDate", "2026/12/" + QString::number(10 + i % 18)},
            {"ampm", QString::number(1 + i % 2)}, {"schState", QString::number(i % 4)},
            {"schStateName", "可预约"}, {"categor", "1"}, {"categorName", "普通门诊"},
            {"deptId", "2010"}, {"deptName", "心血管内科"}, {"docId", QString::number(3000 + i % 50)},
            {"docName", "王医生"}, {"docSex", "1"}, {"docTitle", "3"}, {"docTitleName", "主任医师"},
            {"hosId", "1001"}, {"fee", "12.00"}, {"regFee", "1.00"}});
    }
    return QJsonDocument(QJsonObject{{"code", 0}, {"data", QJsonObject{{"dataList", list}}}})
        .toJson(QJsonDocument::Compact);
}

const QByteArray &answerBytes()
{
    static const QByteArray bytes = scheduleAnswer(5000);
    return bytes;
}

void BM_SignedEnvelope(benchmark::State &state)
{
    const QJsonObject params{{"args", QJsonObject{{"sysCode", "5830264"}, {"psnId", "1024"}, {"hosId", "1001"}}}};
    for (auto _ : state)
        benchmark::DoNotOptimize(BaseHandler::envelope(QStringLiteral("100901"), params));
}

void BM_BareParse(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(answerBytes()));
    state.SetBytesProcessed(state.iterations() * answerBytes().size());
}

void BM_DecodeSchedules(benchmark::State &state)
{
    for (auto _ : state) {
        const QJsonObject answer = QJsonDocument::fromJson(answerBytes()).object();
        QVariant model = ModelRegistry::instance().create(QStringLiteral("SchJsonModel"), answer.value("data"));
        if (!model.isValid())
            state.SkipWithError("schedule answer did not decode");
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(state.iterations() * answerBytes().size());
}

BENCHMARK(BM_SignedEnvelope);
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSchedules)->Unit(benchmark::kMillisecond);

double medianMs(void (*work)(), int rounds)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    AppDirectories::setDataRootOverride(root.path());
    AppConfig::instance().setOverrides({{"signingKey", "Kq5830Vt"}, {"serviceRoot", "https://127.0.0.1/hosws/"}});
    UserDefaultsUtils::saveValue(QJsonObject{{"token", "bench-token"}, {"connTime", 0}, {"timeout", 0}}, "token");
    RegistrationModels::registerAll();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double parse = medianMs([] { benchmark::DoNotOptimize(QJsonDocument::fromJson(answerBytes())); }, 15);
    const double decode = medianMs(
        [] {
            const QJsonObject answer = QJsonDocument::fromJson(answerBytes()).object();
            benchmark::DoNotOptimize(ModelRegistry::instance().create(QStringLiteral("SchJsonModel"), answer.value("data")));
        },
        15);
    std::printf("schedule answer: %.1f KB, bare parse %.2f ms, decode into SchJsonModel %.2f ms, ratio %.2fx (aim <= 1.5x)\n",
                answerBytes().size() / 1024.0, parse, decode, decode / parse);
    return 0;
}

// Costs on the request path: signing one envelope, and decoding a large
// schedule answer beside a bare JSON parse of the same bytes. The decode is
// what the app does with an answer: the client's check of the bytes, then the
// decoder building the models straight from them.
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/json/JsonReader.h"
#include "platform/json/ModelRegistry.h"
#include "registration/models/RegistrationModels.h"
#include "registration/models/SchJsonModel.h"
#include "service/AnswerDecoder.h"
#include "service/BaseHandler.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QByteArray scheduleAnswer(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        list.append(QJsonObject{{"schId", QString::number(100000 + i)},
                                {"schDate", "2026/12/" + QString::number(10 + i % 18)},
                                {"ampm", QString::number(1 + i % 2)},
                                {"schState", QString::number(i % 4)},
                                {"schStateName", "可预约"},
                                {"categor", "1"},
                                {"categorName", "普通门诊"},
                                {"deptId", "2010"},
                                {"deptName", "心血管内科"},
                                {"docId", QString::number(3000 + i % 50)},
                                {"docName", "王医生"},
                                {"docSex", "1"},
                                {"docTitle", "3"},
                                {"docTitleName", "主任医师"},
                                {"hosId", "1001"},
                                {"fee", "12.00"},
                                {"regFee", "1.00"}});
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

// The answer as the client hands it over, decoded as the service layer does.
QVariant decodedFromBytes()
{
    HttpResult result;
    if (JsonReader::isStrict(answerBytes()))
        result.setBody(answerBytes());
    else
        result.setJson(QJsonDocument::fromJson(answerBytes()).object());
    QVariant model;
    AnswerDecoder::decode(QStringLiteral("100702"), result,
                          [&model](const QVariant &data, const QString &) { model = data; }, {}, {});
    return model;
}

void BM_DecodeSchedules(benchmark::State &state)
{
    for (auto _ : state) {
        QVariant model = decodedFromBytes();
        if (!model.isValid())
            state.SkipWithError("schedule answer did not decode");
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(state.iterations() * answerBytes().size());
}

// The way before: a document first, then the models from it.
void BM_DecodeSchedulesFromDocument(benchmark::State &state)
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
BENCHMARK(BM_DecodeSchedulesFromDocument)->Unit(benchmark::kMillisecond);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1.0e6;
}

// Wall time, and this thread's CPU time, which other work on a shared machine does not stretch.
double elapsedMs(void (*work)(), std::vector<double> *cpu = nullptr)
{
    const double cpuStart = threadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    work();
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (cpu)
        cpu->push_back(threadCpuMs() - cpuStart);
    return wall;
}

void bareParse()
{
    benchmark::DoNotOptimize(QJsonDocument::fromJson(answerBytes()));
}

// What the app does with an answer: the client checks it, the decoder builds the models.
void parseAndDecode()
{
    benchmark::DoNotOptimize(decodedFromBytes());
}

void parseThenDecode()
{
    const QJsonObject answer = QJsonDocument::fromJson(answerBytes()).object();
    benchmark::DoNotOptimize(ModelRegistry::instance().create(QStringLiteral("SchJsonModel"), answer.value("data")));
}

// The floor of any decode into models of text members: one QString made
// from the bytes for every value, while reading the whole answer.
void readStrings(JsonReader &reader)
{
    switch (reader.peek()) {
    case JsonReader::Token::Object: {
        reader.enterObject();
        QByteArrayView key;
        while (reader.nextKey(key))
            readStrings(reader);
        break;
    }
    case JsonReader::Token::Array:
        reader.enterArray();
        while (reader.nextElement())
            readStrings(reader);
        break;
    case JsonReader::Token::String: {
        QString text;
        reader.readString(text);
        benchmark::DoNotOptimize(text);
        break;
    }
    default:
        reader.skipValue();
        break;
    }
}

void stringFloor()
{
    JsonReader reader(answerBytes());
    readStrings(reader);
    benchmark::DoNotOptimize(reader.atEnd());
}

} // namespace

int main(int argc, char **argv)
{
    // One allocator setting for both sides: freed blocks stay in the heap, so
    // no round pays for touching pages the allocator handed back and takes again.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    AppDirectories::setDataRootOverride(root.path());
    AppConfig::instance().setOverrides({{"signingKey", "Kq5830Vt"}, {"serviceRoot", "https://127.0.0.1/hosws/"}});
    UserDefaultsUtils::saveValue(QJsonObject{{"token", "bench-token"}, {"connTime", 0}, {"timeout", 0}}, "token");
    RegistrationModels::registerAll();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Side by side: each round parses, then decodes, so both see the same machine.
    std::vector<double> parses;
    std::vector<double> decodes;
    std::vector<double> documentDecodes;
    std::vector<double> floors;
    std::vector<double> parseCpu;
    std::vector<double> decodeCpu;
    for (int round = 0; round < 31; ++round) {
        parses.push_back(elapsedMs(bareParse, &parseCpu));
        decodes.push_back(elapsedMs(parseAndDecode, &decodeCpu));
        documentDecodes.push_back(elapsedMs(parseThenDecode));
        floors.push_back(elapsedMs(stringFloor));
    }
    const double parse = median(parses);
    const double decode = median(decodes);
    const double documentDecode = median(documentDecodes);
    const double floor = median(floors);
    std::printf("schedule answer: %.1f KB, %d records; medians of %zu side-by-side rounds\n",
                answerBytes().size() / 1024.0, 5000, parses.size());
    std::printf("bare parse %.2f ms; through a document then the models %.2f ms (%.2fx)\n", parse, documentDecode,
                documentDecode / parse);
    std::printf("floor: one QString per value read from the bytes %.2f ms (%.2fx)\n", floor, floor / parse);
    std::printf("check + decode from the bytes into SchJsonModel %.2f ms\n", decode);
    std::printf("wall-time decode ratio %.2fx\n", decode / parse);
    std::printf("thread CPU time: bare parse %.2f ms, check + decode %.2f ms\n", median(parseCpu), median(decodeCpu));
    std::printf("decode ratio %.2fx in CPU time (aim <= 1.5x)\n", median(decodeCpu) / median(parseCpu));
    return 0;
}

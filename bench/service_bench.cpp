// Costs on the request path: signing one envelope, and decoding schedule
// answers of 10, 50 and 5,000 records beside a bare JSON parse of the same
// bytes by Qt and, as a second yardstick, by RapidJSON. The decode is what the
// app does with an answer: the client's check of the bytes, then the decoder
// building the models straight from them. The worst ratio is printed last.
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
#include <QMap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <chrono>
#include <ctime>
#include <malloc.h>
#include <algorithm>
#include <functional>
#include <cstdio>
#include <cstdlib>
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

// The answer measured now; the google benchmarks run on the largest.
int recordCount = 5000;

const QByteArray &answerBytes()
{
    static QMap<int, QByteArray> answers;
    if (!answers.contains(recordCount))
        answers.insert(recordCount, scheduleAnswer(recordCount));
    return answers[recordCount];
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
double elapsedMs(const std::function<void()> &work, std::vector<double> *cpu = nullptr)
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

void rapidJsonParse()
{
    rapidjson::Document document;
    document.Parse(answerBytes().constData(), size_t(answerBytes().size()));
    if (document.HasParseError())
        std::abort();
    benchmark::DoNotOptimize(document);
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

    // Side by side, size by size: each round parses, then decodes, so both
    // see the same machine. A round repeats the small answers so that every
    // sample covers as many records as one of the largest.
    double worst = 0;
    int worstCount = 0;
    std::vector<QString> ratioLines;
    for (const int count : {10, 50, 5000}) {
        recordCount = count;
        const int repeats = std::max(1, 5000 / count);
        std::vector<double> parses, decodes, documentDecodes, floors, rapid;
        std::vector<double> parseCpu, decodeCpu, rapidCpu;
        const auto batch = [repeats](void (*work)()) {
            return [work, repeats] {
                for (int i = 0; i < repeats; ++i)
                    work();
            };
        };
        (void)answerBytes();
        for (int round = 0; round < 31; ++round) {
            parses.push_back(elapsedMs(batch(bareParse), &parseCpu));
            rapid.push_back(elapsedMs(batch(rapidJsonParse), &rapidCpu));
            decodes.push_back(elapsedMs(batch(parseAndDecode), &decodeCpu));
            documentDecodes.push_back(elapsedMs(batch(parseThenDecode)));
            floors.push_back(elapsedMs(batch(stringFloor)));
        }
        const double per = 1.0 / repeats;
        const double parse = median(parses) * per;
        const double decode = median(decodes) * per;
        std::printf("\nschedule answer of %d records, %.1f KB; per answer, medians of %zu side-by-side rounds "
                    "of %d answers:\n",
                    count, answerBytes().size() / 1024.0, parses.size(), repeats);
        std::printf("  bare parse: Qt %.4f ms, RapidJSON %.4f ms (Qt / RapidJSON %.2fx)\n", parse, median(rapid) * per,
                    median(parseCpu) / median(rapidCpu));
        std::printf("  through a document then the models %.4f ms (%.2fx)\n", median(documentDecodes) * per,
                    median(documentDecodes) / median(parses));
        std::printf("  floor: one QString per value read from the bytes %.4f ms (%.2fx)\n", median(floors) * per,
                    median(floors) / median(parses));
        std::printf("  check + decode from the bytes into SchJsonModel %.4f ms (wall-time ratio %.2fx)\n", decode,
                    decode / parse);
        const double ratio = median(decodeCpu) / median(parseCpu);
        std::printf("  thread CPU time: Qt parse %.4f ms, RapidJSON parse %.4f ms, check + decode %.4f ms; "
                    "decode / RapidJSON parse %.2fx\n",
                    median(parseCpu) * per, median(rapidCpu) * per, median(decodeCpu) * per,
                    median(decodeCpu) / median(rapidCpu));
        ratioLines.push_back(QStringLiteral("decode ratio at %1 records: %2x in CPU time against Qt's parse")
                                 .arg(count)
                                 .arg(ratio, 0, 'f', 2));
        if (ratio > worst) {
            worst = ratio;
            worstCount = count;
        }
    }
    std::printf("\n");
    for (const QString &line : ratioLines)
        std::printf("%s\n", qPrintable(line));
    std::printf("worst decode ratio %.2fx, at %d records (aim <= 1.5x at every size)\n", worst, worstCount);
    return 0;
}

/*
 * Replays each kept corpus input through its fuzz target as a parameterised test. Each Target
 * pairs a corpus folder name with a target function, one test is made per target, and each test
 * reads that folder's files in name order and expects the target to return 0. A target that finds
 * a broken rule aborts, which ends the whole test process rather than failing one expectation.
 */
#include "FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Every input kept in the corpus (our seeds, and every input that once failed)
// runs through its target on each test run, under the default compiler.
namespace {

struct Target
{
    const char *folder;
    int (*run)(const uint8_t *, size_t);
};

class FuzzCorpusReplay : public ::testing::TestWithParam<Target>
{
};

TEST_P(FuzzCorpusReplay, EveryKeptInputRunsCleanly)
{
    // The folder is PC_FUZZ_CORPUS_DIR joined with the target's folder name, for example
    // ".../answer_decoder".
    const QDir folder(QStringLiteral(PC_FUZZ_CORPUS_DIR "/") + QLatin1String(GetParam().folder));
    const QStringList inputs = folder.entryList(QDir::Files, QDir::Name);
    // With fewer than five files the test stops before running any input, so an empty or misplaced
    // corpus folder cannot pass silently.
    ASSERT_GE(inputs.size(), 5) << "the seed corpus is missing: " << folder.path().toStdString();
    for (const QString &name : inputs) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(GetParam().run(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0)
            << name.toStdString();
    }
}

// The last argument names each test after its folder, so folder names must stay letters, digits
// and underscores, as they are here.
INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzCorpusReplay,
    ::testing::Values(Target{"answer_decoder", fuzzAnswerDecoder}, Target{"model_mapper", fuzzModelMapper},
                      Target{"push_payload", fuzzPushPayload}, Target{"model_bytes", fuzzModelBytes},
                      Target{"screen_answers", fuzzScreenAnswers}, Target{"floor_plan", fuzzFloorPlan},
                      Target{"html_text", fuzzHtmlText}, Target{"code_reader", fuzzCodeReader}),
    [](const auto &info) { return std::string(info.param.folder); });

} // namespace

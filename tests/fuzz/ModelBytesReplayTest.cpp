#include "ModelBytesFuzz.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Every kept input of the bytes-against-document target, on each test run:
// the target aborts where the two ways part.
TEST(ModelBytesReplay, EveryKeptInputDecodesTheSameBothWays)
{
    const QDir folder(QStringLiteral(PC_FUZZ_CORPUS_DIR "/model_bytes"));
    const QStringList inputs = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(inputs.size(), 5) << "the seed corpus is missing: " << folder.path().toStdString();
    for (const QString &name : inputs) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(fuzzModelBytes(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0)
            << name.toStdString();
    }
}

#include "JsonMutator.h"

#include <QJsonDocument>
#include <QSet>
#include <cstring>
#include <gtest/gtest.h>

// The structured mutation, with a byte mutation that counts its calls on the
// whole input and otherwise flips a byte, as libFuzzer's would change it.
namespace {

const uint8_t *wholeInput = nullptr;
int wholeInputFallbacks = 0;

size_t flipByte(uint8_t *data, size_t size, size_t)
{
    if (data == wholeInput)
        ++wholeInputFallbacks;
    if (size > 0)
        data[size / 2] ^= 0x20;
    return size;
}

TEST(JsonMutatorTest, ChangesTheDocumentAsJsonAndKeepsItsSelector)
{
    const QByteArray seed =
        QByteArray("\x07")
        + R"({"dataList":[{"deptName":"内科","deptId":12,"list":[1,"2",null]}],"pager":{"totalPages":3},"ok":true})";
    QSet<QByteArray> outputs;
    int structured = 0;
    for (unsigned int s = 0; s < 600; ++s) {
        QByteArray buffer = seed;
        const size_t maxSize = 4096;
        buffer.resize(maxSize);
        wholeInput = reinterpret_cast<const uint8_t *>(buffer.constData());
        const int before = wholeInputFallbacks;
        const size_t size = JsonMutator::mutate(reinterpret_cast<uint8_t *>(buffer.data()), size_t(seed.size()),
                                                maxSize, s, 1, flipByte);
        ASSERT_LE(size, maxSize);
        buffer.truncate(qsizetype(size));
        outputs.insert(buffer);
        if (wholeInputFallbacks != before || buffer.mid(1) == seed.mid(1))
            continue; // the byte mutation's turn, or only the selector changed
        ++structured;
        EXPECT_EQ(buffer.at(0), seed.at(0)) << buffer.constData();
        QJsonParseError error;
        QJsonDocument::fromJson(buffer.mid(1), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << buffer.mid(1).constData();
    }
    // Most turns are structured, and they reach many different documents.
    EXPECT_GT(structured, 300);
    EXPECT_GT(outputs.size(), 200);
}

TEST(JsonMutatorTest, InputThatIsNoJsonGetsTheByteMutation)
{
    QByteArray buffer("\x01{\"open");
    buffer.resize(64);
    wholeInput = reinterpret_cast<const uint8_t *>(buffer.constData());
    for (unsigned int s = 0; s < 50; ++s) {
        const int before = wholeInputFallbacks;
        JsonMutator::mutate(reinterpret_cast<uint8_t *>(buffer.data()), 7, 64, s, 1, flipByte);
        // Either the selector byte changed alone or the bytes were handed on.
        EXPECT_LE(wholeInputFallbacks - before, 1);
    }
    EXPECT_GT(wholeInputFallbacks, 30);
}

} // namespace

#pragma once

#include <QByteArrayView>
#include <QJsonValue>
#include <QString>

// A pull reader over JSON bytes, for decoding answers without building a
// document first. It reads strict JSON only: anything the document parser
// might treat otherwise (odd numbers, invalid UTF-8, lone surrogates, deep
// nesting, trailing bytes) stops it as unsure, and the caller hands the bytes
// to the document parser (JsonText::parse), whose verdict stands. So it never
// accepts what the document parser refuses, nor reads a value differently.
class JsonReader
{
public:
    enum class Token { Object, Array, String, Number, True, False, Null, Unsure };

    explicit JsonReader(QByteArrayView bytes);

    // Whether the bytes are one object or array in strict JSON, and nothing after.
    static bool isStrict(QByteArrayView bytes);

    bool unsure() const { return m_unsure; }
    // How many bytes are still to be read.
    qsizetype left() const { return m_end - m_at; }
    // Marks the input as one the document parser must decide.
    void giveUp() { m_unsure = true; }
    // After the top-level value: only blanks may follow.
    bool atEnd();

    // The kind of the next value (blanks skipped); Unsure at the end or on bad input.
    Token peek();

    // Inside an object: enterObject() once, then nextKey() until it returns
    // false; after each key exactly one value is read or skipped.
    bool enterObject();
    bool nextKey(QByteArrayView &key); // the key's raw bytes; a key with escapes gives up
    bool enterArray();
    bool nextElement();

    bool readString(QString &out);
    // An integer within 64 bits stays an integer, as the document parser keeps
    // it; a longer whole number keeps its digits as a text (see JsonText).
    bool readNumber(QJsonValue &out);
    // Whether a whole number too long for 64 bits was read or skipped so far.
    bool longIntegers() const { return m_longIntegers; }
    bool readLiteral(); // true, false or null
    // Skips one value of any kind, checking it; its bytes are left in span.
    bool skipValue(QByteArrayView *span = nullptr);

private:
    // Answers are mostly compact: the common case is one compare, inline.
    void blanks()
    {
        while (m_at < m_end && static_cast<unsigned char>(*m_at) <= ' '
               && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }
    bool fail();
    bool enter(Token container);
    bool expectSeparator(char close, bool &more);
    bool scanString(QString *out);
    bool scanNumber(const char *&end, bool &integral);

    const char *m_at;
    const char *m_end;
    int m_depth = 0;
    bool m_unsure = false;
    bool m_longIntegers = false;
    // Per open container: whether its first member is still to come.
    quint64 m_firstBits = 0;
};

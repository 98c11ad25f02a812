/*
 * Reads strict JSON by moving one cursor, m_at, toward m_end. peek() classifies the next value
 * from its first byte, enter, nextKey and nextElement walk containers, and the read and skip
 * functions each consume one value. Every malformed or doubtful input goes through fail(), which
 * sets a sticky unsure flag: from then on peek() answers Unsure and atEnd() answers false, so a
 * caller can check the flag once at the end. String runs are scanned eight bytes at a time and are
 * checked as UTF-8 only when a byte past ASCII was seen. The nesting depth, plus one bit per open
 * container, tracks whether a comma is due.
 */
#include "platform/json/JsonReader.h"

#include <QtEndian>

#include <bit>
#include <charconv>
#include <cstring>

namespace {

// Deeper input is left to the document parser, whose own limit is higher.
constexpr int kMaxDepth = 60;

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a value may end before this byte: at the end, a blank or a delimiter.
bool endsValue(const char *p, const char *end)
{
    // This is what rejects glued tokens such as "12x" or "truex". The end of the bytes counts as a
    // delimiter, so a value may close the input.
    return p == end || isBlank(*p) || *p == ',' || *p == '}' || *p == ']';
}

// Multiplying kOnes by a byte repeats that byte in all eight lanes, and kHighs keeps only each
// lane's top bit.
constexpr quint64 kOnes = 0x0101010101010101ULL;
constexpr quint64 kHighs = 0x8080808080808080ULL;

// Eight bytes at once: a mark on each byte that is a quote, a backslash or a
// control character, the bytes a string's plain run stops at. Marks above the
// lowest may be false, the lowest never is.
quint64 runStops(quint64 word)
{
    // XOR turns each byte equal to the quote into zero, so finding stops becomes finding zero
    // bytes.
    const quint64 quote = word ^ (kOnes * '"');
    const quint64 backslash = word ^ (kOnes * '\\');
    // (x - kOnes) & ~x sets a lane's top bit when the lane is zero, since only a zero lane borrows
    // to 0xFF while its own top bit was clear. Subtracting 0x20 per lane marks bytes below 0x20
    // the same way. Bytes of 0x80 and up never mark, because ~word clears their top bit. A borrow
    // can carry into the next lane, which is why marks above the lowest may be false.
    return (((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) | ((word - kOnes * 0x20) & ~word)) & kHighs;
}

// The end of the plain run of a string's bytes from p: the first quote,
// backslash or control character, or the end. high collects whether any
// byte of the run is past ASCII.
const char *plainRun(const char *p, const char *end, bool &high)
{
    quint64 highBits = 0;
    while (end - p >= 8) {
        // The little-endian load keeps lane order equal to memory order, so the lowest set mark is
        // the first stop in the bytes.
        const quint64 word = qFromLittleEndian<quint64>(p);
        if (const quint64 stops = runStops(word)) {
            // Example: a quote at the fourth byte marks bit 31. countr_zero gives 31, so index is
            // 3, and the mask (1 << 24) - 1 keeps only the three bytes before it for the high
            // check.
            const int index = std::countr_zero(stops) / 8;
            highBits |= word & ((quint64(1) << (8 * index)) - 1);
            high = high || (highBits & kHighs);
            return p + index;
        }
        highBits |= word;
        p += 8;
    }
    // With fewer than eight bytes left, the scan goes byte by byte with the same stops.
    for (; p < end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == '"' || c == '\\')
            break;
        highBits |= c;
    }
    high = high || (highBits & kHighs);
    return p;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool validUtf8(const char *from, const char *to)
{
    auto p = reinterpret_cast<const unsigned char *>(from);
    const auto end = reinterpret_cast<const unsigned char *>(to);
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        unsigned char low = 0x80, high = 0xBF;
        // C0 and C1 could only encode ASCII again, and F5 and up lie past U+10FFFF. These, and
        // stray continuation bytes, fall to the else and fail.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            // The second byte's range is narrowed: after E0 it must be at least A0 (no overlong
            // form), after ED at most 9F (no surrogates), after F0 at least 90, and after F4 at
            // most 8F.
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // The lead byte needs extra bytes after it. Example: with p at the last byte and extra 1,
        // end - p is 1, so the sequence is cut short and fails.
        if (end - p <= extra)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= extra; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        p += extra + 1;
    }
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool hex4(const char *p, const char *end, char16_t &out)
{
    if (end - p < 4)
        return false;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(p[i]);
        if (digit < 0)
            return false;
        value = value * 16 + digit;
    }
    out = char16_t(value);
    return true;
}

} // namespace

JsonReader::JsonReader(QByteArrayView bytes) : m_at(bytes.data()), m_end(bytes.data() + bytes.size())
{ }

bool JsonReader::isStrict(QByteArrayView bytes)
{
    JsonReader reader(bytes);
    // A bare string or number at the top level is refused. Otherwise the whole value must skip
    // cleanly and only blanks may follow.
    const Token token = reader.peek();
    if (token != Token::Object && token != Token::Array)
        return false;
    return reader.skipValue() && reader.atEnd();
}

// Every failure passes through here, and nothing clears the flag, so later peek() and atEnd()
// calls keep refusing.
bool JsonReader::fail()
{
    m_unsure = true;
    return false;
}

bool JsonReader::atEnd()
{
    blanks();
    // Input marked unsure is never at its end, so a half-read value cannot pass isStrict.
    return !m_unsure && m_at == m_end;
}

JsonReader::Token JsonReader::peek()
{
    blanks();
    if (m_unsure || m_at == m_end)
        return Token::Unsure;
    switch (*m_at) {
    case '{':
        return Token::Object;
    case '[':
        return Token::Array;
    case '"':
        return Token::String;
    case 't':
        return Token::True;
    case 'f':
        return Token::False;
    case 'n':
        return Token::Null;
    default:
        // Only the first byte is looked at, and the read functions confirm the rest. So "tru"
        // peeks as True and fails only when it is read.
        return *m_at == '-' || isDigit(*m_at) ? Token::Number : Token::Unsure;
    }
}

bool JsonReader::enterObject()
{
    return enter(Token::Object);
}

bool JsonReader::enterArray()
{
    return enter(Token::Array);
}

bool JsonReader::enter(Token container)
{
    // The depth cap keeps every level's first-member bit inside the 64-bit m_firstBits: levels 1
    // to 60 each own one bit.
    if (peek() != container || m_depth >= kMaxDepth)
        return fail();
    ++m_at;
    ++m_depth;
    // Marks the new level as awaiting its first member, so expectSeparator wants no comma before
    // it.
    m_firstBits |= quint64(1) << m_depth;
    return true;
}

// Before a member or element: the container's end, or (after the first) a comma.
bool JsonReader::expectSeparator(char close, bool &more)
{
    blanks();
    if (m_unsure || m_at == m_end)
        return fail();
    // Reading the bit also clears it, so only the first call per container skips the comma check.
    // A closing byte on that first call accepts an empty container.
    const quint64 bit = quint64(1) << m_depth;
    const bool first = m_firstBits & bit;
    m_firstBits &= ~bit;
    if (*m_at == close) {
        ++m_at;
        --m_depth;
        more = false;
        return true;
    }
    // After a comma, the caller's next read must find a member. So a trailing comma, as in [1,],
    // fails there.
    if (!first) {
        if (*m_at != ',')
            return fail();
        ++m_at;
        blanks();
    }
    more = true;
    return true;
}

bool JsonReader::nextKey(QByteArrayView &key)
{
    bool more = false;
    if (!expectSeparator('}', more) || !more)
        return false;
    // A member that does not start with a quote fails here; this also refuses {"a":1,}.
    if (m_at == m_end || *m_at != '"')
        return fail();
    const char *start = ++m_at;
    bool high = false;
    m_at = plainRun(m_at, m_end, high);
    // The plain run stops at a backslash or a control character, so a key with escapes fails here
    // rather than being unescaped. The key view points into the input bytes.
    if (m_at == m_end || *m_at != '"' || (high && !validUtf8(start, m_at)))
        return fail();
    key = QByteArrayView(start, m_at - start);
    ++m_at;
    blanks();
    if (m_at == m_end || *m_at != ':')
        return fail();
    ++m_at;
    return true;
}

bool JsonReader::nextElement()
{
    bool more = false;
    return expectSeparator(']', more) && more;
}

bool JsonReader::readString(QString &out)
{
    if (peek() != Token::String)
        return fail();
    return scanString(&out);
}

// Reads the string at the cursor, checking it as the document parser does;
// with out, its text too. Runs between escapes are checked and copied whole.
bool JsonReader::scanString(QString *out)
{
    // p starts past the opening quote, which readString has confirmed through peek(); skipValue
    // calls this only after peek() returned String.
    const char *p = m_at + 1;
    bool escaped = false;
    QString text;
    for (;;) {
        const char *run = p;
        bool high = false;
        p = plainRun(p, m_end, high);
        // A run that reaches the end of the bytes, or stops at a raw control character, is
        // refused. UTF-8 is checked only for runs that hold a byte past ASCII.
        if (p == m_end || static_cast<unsigned char>(*p) < 0x20 || (high && !validUtf8(run, p)))
            return fail();
        // A run with no high byte is pure ASCII, so the Latin-1 conversion gives the same text.
        const auto runText = [&] { return high ? QString::fromUtf8(run, p - run) : QString::fromLatin1(run, p - run); };
        if (*p == '"') {
            // Without any escape, the string is just its one run, with no concatenation.
            if (out)
                *out = escaped ? std::move(text) + runText() : runText();
            m_at = p + 1;
            return true;
        }
        if (out)
            text += runText();
        escaped = true;
        // A backslash as the last byte leaves no escape character to read.
        if (m_end - p < 2)
            return fail();
        const char escape = p[1];
        p += 2;
        char16_t unit = 0;
        switch (escape) {
        case '"':
            unit = u'"';
            break;
        case '\\':
            unit = u'\\';
            break;
        case '/':
            unit = u'/';
            break;
        case 'b':
            unit = u'\b';
            break;
        case 'f':
            unit = u'\f';
            break;
        case 'n':
            unit = u'\n';
            break;
        case 'r':
            unit = u'\r';
            break;
        case 't':
            unit = u'\t';
            break;
        case 'u': {
            if (!hex4(p, m_end, unit))
                return fail();
            p += 4;
            if (QChar::isHighSurrogate(unit)) {
                char16_t low = 0;
                if (m_end - p < 6 || p[0] != '\\' || p[1] != 'u' || !hex4(p + 2, m_end, low)
                    || !QChar::isLowSurrogate(low))
                    return fail();
                p += 6;
                if (out)
                    text += QChar(unit);
                unit = low;
            } else if (QChar::isLowSurrogate(unit)) {
                return fail();
            }
            break;
        }
        default:
            return fail();
        }
        if (out)
            text += QChar(unit);
    }
}

bool JsonReader::scanNumber(const char *&end, bool &integral)
{
    const char *p = m_at;
    if (p < m_end && *p == '-')
        ++p;
    if (p == m_end || !isDigit(*p))
        return fail();
    // A leading zero stands alone. In "01" the scan stops after the 0, and the 1 then fails the
    // delimiter check.
    if (*p == '0') {
        ++p;
    } else {
        while (p < m_end && isDigit(*p))
            ++p;
    }
    // integral means the number has neither a fraction nor an exponent; it decides whether
    // readNumber tries a 64-bit integer first.
    integral = true;
    if (p < m_end && *p == '.') {
        integral = false;
        ++p;
        if (p == m_end || !isDigit(*p))
            return fail();
        while (p < m_end && isDigit(*p))
            ++p;
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
        integral = false;
        ++p;
        if (p < m_end && (*p == '+' || *p == '-'))
            ++p;
        if (p == m_end || !isDigit(*p))
            return fail();
        while (p < m_end && isDigit(*p))
            ++p;
    }
    // A number must end at a delimiter, or the bytes are not strict JSON.
    if (!endsValue(p, m_end))
        return fail();
    end = p;
    return true;
}

bool JsonReader::readNumber(QJsonValue &out)
{
    if (peek() != Token::Number)
        return fail();
    const char *end = nullptr;
    bool integral = false;
    if (!scanNumber(end, integral))
        return false;
    // Integers that fit are read as integers first, as the document parser does ("-0" is 0).
    if (integral) {
        qint64 whole = 0;
        // Example: 9223372036854775807 fits and becomes an integer. 9223372036854775808 is out of
        // range, so it is kept below as its digit text, with m_longIntegers set.
        const auto [ptr, ec] = std::from_chars(m_at, end, whole);
        if (ec == std::errc() && ptr == end) {
            out = QJsonValue(whole);
            m_at = end;
            return true;
        }
        // No double holds every digit of a longer one: its literal is kept.
        if (ec == std::errc::result_out_of_range) {
            out = QJsonValue(QString::fromLatin1(m_at, end - m_at));
            m_longIntegers = true;
            m_at = end;
            return true;
        }
    }
    double number = 0;
    // A double out of range, such as 1e400, fails here, which leaves those bytes to the document
    // parser.
    const auto [ptr, ec] = std::from_chars(m_at, end, number);
    if (ec != std::errc() || ptr != end)
        return fail();
    out = QJsonValue(number);
    m_at = end;
    return true;
}

bool JsonReader::readLiteral()
{
    const Token token = peek();
    // peek() saw only the first byte. The memcmp confirms the whole word, and endsValue refuses a
    // word glued to more letters, as in "nullx".
    const char *word = token == Token::True    ? "true"
                       : token == Token::False ? "false"
                       : token == Token::Null  ? "null"
                                               : nullptr;
    if (!word)
        return fail();
    const size_t length = std::strlen(word);
    if (size_t(m_end - m_at) < length || std::memcmp(m_at, word, length) != 0)
        return fail();
    const char *after = m_at + length;
    if (!endsValue(after, m_end))
        return fail();
    m_at = after;
    return true;
}

bool JsonReader::skipValue(QByteArrayView *span)
{
    const Token token = peek();
    // peek() has already skipped the blanks, so span holds just the value's own bytes.
    const char *start = m_at;
    bool ok = false;
    switch (token) {
    case Token::Object: {
        ok = enterObject();
        QByteArrayView key;
        // nextKey returns false both at the closing brace and on failure; the m_unsure check after
        // the loop tells the two apart.
        while (ok && nextKey(key))
            ok = skipValue();
        ok = ok && !m_unsure;
        break;
    }
    case Token::Array:
        ok = enterArray();
        while (ok && nextElement())
            ok = skipValue();
        ok = ok && !m_unsure;
        break;
    case Token::String:
        ok = scanString(nullptr);
        break;
    case Token::Number: {
        // Converted too: a number out of range is the document parser's to judge.
        QJsonValue number;
        ok = readNumber(number);
        break;
    }
    case Token::True:
    case Token::False:
    case Token::Null:
        ok = readLiteral();
        break;
    case Token::Unsure:
        return fail();
    }
    if (ok && span)
        *span = QByteArrayView(start, m_at - start);
    return ok;
}

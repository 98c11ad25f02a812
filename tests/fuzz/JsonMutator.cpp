/*
 * Mutates JSON inputs by structure. mutate parses the bytes after the selector prefix, picks a
 * donor node and a target node by pre-order index, rewrites the target through changed, and writes
 * the document back compactly. countNodes, nodeAt and mutatedAt share one pre-order numbering and
 * walk it with a counter passed by reference that counts down. A std::minstd_rand seeded with the
 * caller's seed makes each call repeatable for the same input and seed. Whenever the input is
 * unusable or the result does not fit, the call hands the whole buffer to the byte mutation
 * instead.
 */
#include "JsonMutator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <cstring>
#include <random>

namespace JsonMutator {
namespace {

using Random = std::minstd_rand;

// A count of zero yields 0 rather than a division by zero; the array branch relies on this, since
// inserting at position 0 of an empty array is valid.
size_t pick(Random &random, size_t count)
{
    return count == 0 ? 0 : size_t(random() % count);
}

// Values the readers treat specially: numbers past every integer type and
// float precision, numbers and booleans as text, markup, empty containers.
QJsonValue interestingValue(Random &random)
{
    // Built once on first use; each call then draws one entry uniformly by index.
    static const QList<QJsonValue> values = {
        QJsonValue(),
        QJsonValue(true),
        QJsonValue(false),
        QJsonValue(0),
        QJsonValue(-1),
        QJsonValue(1),
        QJsonValue(2147483647.0),
        QJsonValue(2147483648.0),
        QJsonValue(-2147483649.0),
        QJsonValue(1e300),
        QJsonValue(-1e300),
        QJsonValue(0.5),
        QJsonValue(9007199254740993.0),
        QJsonValue(QString()),
        QJsonValue(QStringLiteral("0")),
        QJsonValue(QStringLiteral("1")),
        QJsonValue(QStringLiteral("-1")),
        QJsonValue(QStringLiteral("1e300")),
        QJsonValue(QStringLiteral("-2147483649")),
        QJsonValue(QStringLiteral("nan")),
        QJsonValue(QStringLiteral("null")),
        QJsonValue(QStringLiteral("true")),
        QJsonValue(QStringLiteral("2016-05-12 08:30:00")),
        QJsonValue(QStringLiteral("2016/05/12")),
        QJsonValue(QStringLiteral("@@")),
        QJsonValue(QStringLiteral(",,")),
        QJsonValue(QStringLiteral("<b>x</b>")),
        QJsonValue(QStringLiteral("&amp;&#0;")),
        QJsonValue(QStringLiteral("\u6682\u65e0")),
        QJsonValue(QJsonObject()),
        QJsonValue(QJsonArray()),
        QJsonValue(QJsonArray{QJsonObject()}),
    };
    return values.at(pick(random, values.size()));
}

// Keys are gathered in document order and duplicates are kept, so a key that occurs often in the
// document is drawn more often as a new name.
void collectKeys(const QJsonValue &value, QStringList &keys)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys << it.key();
            collectKeys(it.value(), keys);
        }
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            collectKeys(element, keys);
    }
}

// Counts the value itself plus every descendant; keys are not nodes. For example {"a":[1,2]} has 4
// nodes: the object, the array, 1 and 2.
int countNodes(const QJsonValue &value)
{
    int count = 1;
    if (value.isObject())
        for (const QJsonValue &child : value.toObject())
            count += countNodes(child);
    else if (value.isArray())
        for (const QJsonValue &child : value.toArray())
            count += countNodes(child);
    return count;
}

// The buffer is grown to twice the text's UTF-8 length plus 16 bytes so the byte mutation has room
// to lengthen it; for "ab" that is 20 bytes.
QString mutatedText(const QString &text, ByteMutate bytes)
{
    QByteArray utf8 = text.toUtf8();
    const size_t room = size_t(utf8.size()) * 2 + 16;
    utf8.resize(qsizetype(room));
    // The length passed is recomputed from text, because utf8 was already resized; bytes that end
    // up as invalid UTF-8 are turned into replacement characters by fromUtf8.
    const size_t size = bytes(reinterpret_cast<uint8_t *>(utf8.data()), size_t(text.toUtf8().size()), room);
    utf8.truncate(qsizetype(size));
    return QString::fromUtf8(utf8);
}

// The node itself changed: its type, its value, or one of its members.
QJsonValue changed(const QJsonValue &value, const QStringList &keys, const QJsonValue &donor, Random &random,
                   ByteMutate bytes)
{
    // Half of the draws (cases 0 and 1 of 4) replace the node outright, whatever its type; the
    // rest fall through to a change that depends on the node's type.
    switch (pick(random, 4)) {
    case 0:
        return interestingValue(random);
    case 1:
        return donor; // another part of the same document, possibly of another type
    default:
        break;
    }
    if (value.isString()) {
        const QString text = value.toString();
        switch (pick(random, 3)) {
        case 0:
            // Text that names no number becomes 0.
            return text.toDouble(); // the number a text names, read as a number
        case 1:
            return text + text;
        default:
            return mutatedText(text, bytes);
        }
    }
    if (value.isDouble()) {
        const double number = value.toDouble();
        switch (pick(random, 4)) {
        case 0:
            // Seventeen significant digits are enough for the text to read back as exactly the
            // same double.
            return QString::number(number, 'g', 17); // the same number as text
        case 1:
            return -number;
        case 2:
            return number + (pick(random, 2) ? 1 : -1);
        default:
            // Multiplying by 2 to the 32nd turns 1 into 4294967296, which no 32-bit integer can
            // hold.
            return number * 4294967296.0;
        }
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        const QStringList own = object.keys();
        // An empty object gives an empty key; removing an absent key changes nothing, and case 2
        // is skipped for it.
        const QString key = own.isEmpty() ? QString() : own.at(pick(random, own.size()));
        // A document without any keys still gets a rename target, "data".
        const QString other = keys.isEmpty() ? QStringLiteral("data") : keys.at(pick(random, keys.size()));
        switch (pick(random, 4)) {
        case 0:
            object.remove(key);
            break;
        case 1: // a key of elsewhere in the document, with a value of elsewhere
            object.insert(other, donor);
            break;
        case 2:
            if (!key.isEmpty()) {
                const QJsonValue moved = object.take(key);
                object.insert(other, moved);
            }
            break;
        default:
            // Wraps the object in a one-element array, so a reader that expects an object finds
            // one level too many.
            return QJsonArray{object};
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        // For an empty array at is 0; removal and duplication are guarded, while inserting the
        // donor at 0 is allowed.
        const qsizetype at = qsizetype(pick(random, size_t(array.size())));
        switch (pick(random, 5)) {
        case 0:
            if (!array.isEmpty())
                array.removeAt(at);
            break;
        case 1:
            if (!array.isEmpty())
                array.insert(at, array.at(at));
            break;
        case 2:
            array.insert(at, donor);
            break;
        case 3:
            if (array.size() > 1) {
                // other may equal at, in which case the swap leaves the array unchanged.
                const qsizetype other = qsizetype(pick(random, size_t(array.size())));
                const QJsonValue first = array.at(at);
                array[at] = array.at(other);
                array[other] = first;
            }
            break;
        default:
            // Unwrapping goes one level down: the array is replaced by one of its elements, and an
            // empty array is replaced by an empty object.
            return array.isEmpty() ? QJsonValue(QJsonObject()) : array.at(at);
        }
        return array;
    }
    // Nulls and booleans have no type-specific change, so they are always replaced by an
    // interesting value.
    return interestingValue(random);
}

// Walks to node number target (pre-order) and changes it.
QJsonValue mutatedAt(const QJsonValue &value, int &target, const QStringList &keys, const QJsonValue &donor,
                     Random &random, ByteMutate bytes)
{
    // The counter drops by one per node visited, and the node where it reaches 0 is changed. With
    // target 2 in {"a":[1,2]} the object leaves 1, the array leaves 0, and the element 1 is
    // changed, leaving -1.
    if (target-- == 0)
        return changed(value, keys, donor, random, bytes);
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // Once the counter is negative the loop stops, so later siblings are kept unchanged; the
        // object is then returned rebuilt from the copy.
        for (auto it = object.begin(); it != object.end() && target >= 0; ++it)
            it.value() = mutatedAt(it.value(), target, keys, donor, random, bytes);
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size() && target >= 0; ++i)
            array[i] = mutatedAt(array.at(i), target, keys, donor, random, bytes);
        return array;
    }
    return value;
}

// Uses the same numbering as mutatedAt; because mutate draws donorIndex below countNodes of the
// same root, the walk reaches a node.
QJsonValue nodeAt(const QJsonValue &value, int &target)
{
    if (target-- == 0)
        return value;
    if (value.isObject()) {
        for (const QJsonValue &child : value.toObject())
            if (const QJsonValue found = nodeAt(child, target); target < 0)
                return found;
    } else if (value.isArray()) {
        for (const QJsonValue &child : value.toArray())
            if (const QJsonValue found = nodeAt(child, target); target < 0)
                return found;
    }
    // Undefined is returned only when the index lies past every node below this value.
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

size_t mutate(uint8_t *data, size_t size, size_t maxSize, unsigned int seed, size_t prefix, ByteMutate bytes)
{
    Random random(seed);
    // Falls back when the input is shorter than the prefix, when there is no room past the prefix,
    // or on one draw in three.
    if (size < prefix || maxSize <= prefix || pick(random, 3) == 0)
        return bytes(data, size, maxSize);
    // One in eight of the remaining calls changes only one selector byte, leaving the JSON as it
    // was; with prefix 0 this branch is skipped.
    if (prefix > 0 && pick(random, 8) == 0) {
        data[pick(random, prefix)] = uint8_t(random());
        return size;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data + prefix), qsizetype(size - prefix)), &error);
    // Input that does not parse goes to the byte mutation whole, with the prefix included.
    if (error.error != QJsonParseError::NoError)
        return bytes(data, size, maxSize);
    // A parsed document that is not an object is taken as an array.
    const QJsonValue root = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    QStringList keys;
    collectKeys(root, keys);
    const int nodes = countNodes(root);
    // The donor comes from the unchanged root, so even in later rounds the grafted piece is part
    // of the original document.
    int donorIndex = int(pick(random, size_t(nodes)));
    const QJsonValue donor = nodeAt(root, donorIndex);
    QJsonValue result;
    // A few changes at once now and then, as real answers differ in several places.
    const int rounds = pick(random, 4) == 0 ? 3 : 1;
    result = root;
    for (int round = 0; round < rounds; ++round) {
        // The node count is taken again each round, because the previous change may have grown or
        // shrunk the tree.
        int target = int(pick(random, size_t(countNodes(result))));
        result = mutatedAt(result, target, keys, donor, random, bytes);
    }
    // A document's top is an object or an array; a scalar goes inside one.
    const QByteArray written = result.isArray()    ? QJsonDocument(result.toArray()).toJson(QJsonDocument::Compact)
                               : result.isObject() ? QJsonDocument(result.toObject()).toJson(QJsonDocument::Compact)
                                                   : QJsonDocument(QJsonArray{result}).toJson(QJsonDocument::Compact);
    // Nothing has been written to data yet, so the fallback still works on the original input.
    if (size_t(written.size()) + prefix > maxSize)
        return bytes(data, size, maxSize);
    // The prefix bytes are left in place; bytes beyond the returned size may remain in the buffer
    // but lie outside the input.
    std::memcpy(data + prefix, written.constData(), size_t(written.size()));
    return prefix + size_t(written.size());
}

} // namespace JsonMutator

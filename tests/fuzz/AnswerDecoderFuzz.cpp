// The answer decoder over every function code of the model table: the first
// byte picks the code, the rest is the answer's bytes as the server sent them.
#include "FuzzTarget.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/JsonText.h"
#include "service/AnswerDecoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdlib>

namespace {

// What the HTTP client hands over for these bytes.
HttpResult resultOf(const QByteArray &bytes)
{
    HttpResult result;
    QJsonParseError error;
    const QJsonDocument document = JsonText::parse(bytes, &error);
    if (error.error != QJsonParseError::NoError || document.isNull()) {
        result.failure = HttpResult::Failure::Parse;
        result.errorCode = 3840;
        return result;
    }
    result.setJson(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
    return result;
}

} // namespace

PC_FUZZ_JSON_MUTATOR(1)

PC_FUZZ_TARGET(fuzzAnswerDecoder)
{
    fuzzSetUpOnce();
    if (size == 0)
        return 0;
    const QString funcode = fuzzFunctionCode(data[0]);
    const HttpResult result = resultOf(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));

    int ends = 0;
    AnswerDecoder::decode(
        funcode, result,
        [&ends](const QVariant &model, const QString &) {
            ++ends;
            // Walk what was built, as a screen would read it.
            if (const QMetaObject *meta = model.metaType().metaObject())
                (void)JsonModelMapper::toJson(*meta, model.constData());
        },
        [&ends](const QJsonValue &code, const QString &message) {
            ++ends;
            (void)code.toVariant().toString();
            (void)message.size();
        },
        [&ends] { ++ends; });
    // complete always runs, and at most one of success and failure follows.
    if (ends < 1 || ends > 2)
        std::abort();
    return 0;
}

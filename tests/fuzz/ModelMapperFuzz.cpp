// The JSON-to-model mapper over every registered class: the first byte picks
// the class, the rest is the JSON it is built from.
#include "FuzzTarget.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/JsonText.h"
#include "platform/json/ModelRegistry.h"

#include <QJsonDocument>
#include <cstdlib>

PC_FUZZ_JSON_MUTATOR(1)

PC_FUZZ_TARGET(fuzzModelMapper)
{
    fuzzSetUpOnce();
    static const QStringList classes = ModelRegistry::instance().names();
    if (size == 0 || classes.isEmpty())
        return 0;
    const QString &name = classes.at(data[0] % classes.size());
    const QJsonDocument document =
        JsonText::parse(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    const QVariant model = ModelRegistry::instance().create(name, document.object());
    if (!model.isValid())
        return 0;
    const QMetaObject *meta = model.metaType().metaObject();
    if (!meta)
        std::abort();
    // What a model writes back reads back to the same model.
    const QJsonObject written = JsonModelMapper::toJson(*meta, model.constData());
    const QVariant again = ModelRegistry::instance().create(name, written);
    if (!again.isValid() || JsonModelMapper::toJson(*meta, again.constData()) != written)
        std::abort();
    return 0;
}

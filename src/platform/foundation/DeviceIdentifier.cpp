/*
 * Returns an installation identifier kept in a file under Library, making and storing a new random
 * UUID when the file is absent or does not hold one.
 */
#include "platform/foundation/DeviceIdentifier.h"

#include "platform/foundation/AppDirectories.h"

#include <QFile>
#include <QSaveFile>
#include <QUuid>

namespace {
QString deviceIdentifierPath()
{
    return AppDirectories::ensure(AppDirectories::library()) + QStringLiteral("/DeviceIdentifier");
}

bool isDeviceIdentifier(const QString &text)
{
    // The length check admits only the 36-character hyphenated form, not the braced one.
    return !QUuid::fromString(text).isNull() && text.size() == 36;
}
} // namespace

QString DeviceIdentifier::identifierForVendor()
{
    // Read every time: tests and demos move the data root.
    const QString path = deviceIdentifierPath();
    QFile stored(path);
    if (stored.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromLatin1(stored.read(64)).trimmed();
        if (isDeviceIdentifier(text))
            return text.toUpper();
    }
    // When the write or the commit fails, the new value is still returned, and the next call makes
    // another.
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(made.toLatin1());
        if (file.commit())
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return made;
}

QString DeviceIdentifier::withoutHyphens()
{
    return identifierForVendor().remove(QLatin1Char('-'));
}

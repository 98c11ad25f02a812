#pragma once

#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

// A clean app for one test: a fresh data root (settings, Documents, Library),
// a fixed clock and the test configuration. Restores the system clock after.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString root() const { return m_dir.path(); }

    // The configuration tests sign and pin with; the same keys as config.json's form.
    static QJsonObject testConfig();
    // A token record valid for two hours from the fixed clock, so calls need no renewal.
    static void storeValidToken(const QString &token = QStringLiteral("T0KEN"));

private:
    QTemporaryDir m_dir;
};

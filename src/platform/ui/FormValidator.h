#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The checks of a form, in order: each names a field, a test of its text and
// the message shown when the test fails. Only the first failing check
// counts; a form with a failing check sends nothing.
class FormValidator
{
public:
    using Test = std::function<bool(const QString &)>;
    struct Failure
    {
        QString field;
        QString message;
    };

    FormValidator &check(const QString &field, Test test, const QString &message);
    // Common tests.
    static Test notEmpty();
    static Test lengthBetween(int min, int max);
    static Test matches(const QString &pattern);

    std::optional<Failure> firstFailure(const QHash<QString, QString> &values) const;

private:
    struct Check
    {
        QString field;
        Test test;
        QString message;
    };
    QList<Check> m_checks;
};

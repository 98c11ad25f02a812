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
    using Values = QHash<QString, QString>;
    using Test = std::function<bool(const QString &)>;
    // A test that also reads the other fields (a confirmation field).
    using ValuesTest = std::function<bool(const QString &, const Values &)>;
    struct Failure
    {
        QString field;
        QString message;
        // The button of the alert that shows it, where the form alerts.
        QString button;
    };

    FormValidator &check(const QString &field, Test test, const QString &message,
                         const QString &button = QStringLiteral("确定"));
    FormValidator &check(const QString &field, ValuesTest test, const QString &message,
                         const QString &button = QStringLiteral("确定"));
    // Common tests.
    static Test notEmpty();
    static Test lengthBetween(int min, int max);
    static Test matches(const QString &pattern);
    // The field holds the same text as the other one.
    static ValuesTest sameAs(const QString &otherField);

    std::optional<Failure> firstFailure(const Values &values) const;

private:
    struct Check
    {
        QString field;
        ValuesTest test;
        QString message;
        QString button;
    };
    QList<Check> m_checks;
};

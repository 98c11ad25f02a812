#pragma once

#include "support/ScreenHarness.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QStringList>
#include <gtest/gtest.h>

class NavigationController;
class TableView;
class ViewController;

// What the report screens' tests share: a signed-in person, a chosen
// hospital with its parameter rows, a home under the screen, what a list shows.
namespace ReportsTest {

void signIn(const QString &name = QStringLiteral("张三"), const QString &idCard = QStringLiteral("110101199001011234"));
void chooseHospital(const QString &hosId = QStringLiteral("1001"), const QString &hosName = QStringLiteral("市一医院"));
// The parameter table with the given rows for hospital "1001"; a null value is a row without value.
void setParameters(const QList<QPair<QString, QString>> &rows);

NavigationController *openOverHome(ScreenHarness &h, ViewController *screen);

// Rows in flat order, headers as "# text".
QStringList shownRows(TableView *table);
void tapRow(TableView *table, int section, int row);

} // namespace ReportsTest

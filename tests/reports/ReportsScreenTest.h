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

// What the report screens' tests share: a home under the screen.
namespace ReportsTest {

NavigationController *openOverHome(ScreenHarness &h, ViewController *screen);

} // namespace ReportsTest

/*
 * Shared setup for hospital screen tests. Before each test it registers the hospital models,
 * hospital screens and account screens, and it keeps the navigation stack that showInStack creates
 * so top() can read it. It also builds hospital objects for scripted answers.
 */
#include "HospitalsScreenTest.h"

#include "accounts/AccountScreens.h"
#include "hospitals/HospitalScreens.h"
#include "hospitals/models/HospitalsModels.h"
#include "platform/ui/NavigationController.h"

void HospitalsScreenTest::SetUp()
{
    HospitalsModels::registerAll();
    HospitalScreens::registerAll();
    AccountScreens::registerAll();
}

void HospitalsScreenTest::showInStack(ViewController *root)
{
    stack = ScreenHarness::showInStack(root);
}

// stack is a QPointer, so this returns null before showInStack runs or after the stack is
// destroyed.
ViewController *HospitalsScreenTest::top() const
{
    return stack ? stack->topViewController() : nullptr;
}

// ifShow, ifClick and alias are added only when non-null, so tests can send hospitals that leave
// those keys out.
QJsonObject HospitalsScreenTest::hospital(const char *id, const char *name, const char *ifShow, const char *ifClick,
                                          const char *alias)
{
    QJsonObject out{{QStringLiteral("hosId"), QLatin1String(id)}, {QStringLiteral("hosName"), QString::fromUtf8(name)}};
    if (ifShow)
        out.insert(QStringLiteral("ifShow"), QLatin1String(ifShow));
    if (ifClick)
        out.insert(QStringLiteral("ifClick"), QLatin1String(ifClick));
    if (alias)
        out.insert(QStringLiteral("aliasName"), QString::fromUtf8(alias));
    return out;
}

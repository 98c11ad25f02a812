/*
 * Checks that ScreenRegistry builds a new screen for each exact registered name and nothing for
 * others, and that creating with properties succeeds only when every key is a declared property.
 * create reports the reason through its error string, accepts gives the same verdict, and accepted
 * values are set on the new screen.
 */
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/ViewController.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Q_PROPERTY exposes fromTag to the meta-object system, so it can be set by name.
class NamedScreen : public ViewController
{
    Q_OBJECT
    Q_PROPERTY(int fromTag MEMBER fromTag)
public:
    NamedScreen() { setObjectName(QStringLiteral("NamedScreen")); }
    int fromTag = 0;
};

TEST(ScreenRegistry, CreatesANewScreenPerNameAndNothingForUnknownNames)
{
    ScreenRegistry registry;
    registry.registerClass<NamedScreen>();
    EXPECT_EQ(registry.classNames(), QStringList{QStringLiteral("NamedScreen")}) << "the name comes from the class";
    std::unique_ptr<ViewController> first(registry.create(QStringLiteral("NamedScreen")));
    std::unique_ptr<ViewController> second(registry.create(QStringLiteral("NamedScreen")));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->objectName(), QStringLiteral("NamedScreen"));

    EXPECT_EQ(registry.create(QStringLiteral("NoSuchViewController")), nullptr);
    EXPECT_EQ(registry.create(QString()), nullptr);
    EXPECT_EQ(registry.create(QStringLiteral("namedscreen")), nullptr) << "names are exact";
    // Registering with an empty factory adds nothing.
    registry.registerScreen(QStringLiteral("Empty"), {});
    EXPECT_FALSE(registry.contains(QStringLiteral("Empty")));
}

TEST(ScreenRegistry, OpeningWithPropertiesAcceptsOnlyDeclaredOnes)
{
    ScreenRegistry registry;
    registry.registerClass<NamedScreen>();
    // A factory-registered screen names its allowed properties itself, here only strWebAdd.
    registry.registerScreen(QStringLiteral("StandIn"), [] { return new ViewController; },
                            {QStringLiteral("strWebAdd")});
    struct Case
    {
        QString className;
        QVariantMap properties;
        bool created;
        QString error;
    } cases[] = {
        {"NamedScreen", {{"fromTag", 5}}, true, ""},
        {"NamedScreen", {}, true, ""},
        {"NamedScreen", {{"formTag", 5}}, false, "NamedScreen has no property formTag"},
        {"NamedScreen", {{"fromTag", 5}, {"title2", "x"}}, false, "NamedScreen has no property title2"},
        {"StandIn", {{"strWebAdd", "https://a.test/"}}, true, ""},
        {"StandIn", {{"strWebAddr", "https://a.test/"}}, false, "StandIn has no property strWebAddr"},
        {"Missing", {}, false, "no screen class Missing"},
    };
    for (const Case &c : cases) {
        QString error;
        std::unique_ptr<ViewController> vc(registry.create(c.className, c.properties, &error));
        EXPECT_EQ(vc != nullptr, c.created) << c.error.toStdString();
        EXPECT_EQ(error, c.error);
        // accepts must give the same verdict as create in every case.
        EXPECT_EQ(registry.accepts(c.className, c.properties), c.created);
        // Each accepted value must read back from the new screen.
        for (auto it = c.properties.cbegin(); vc && it != c.properties.cend(); ++it)
            EXPECT_EQ(vc->property(it.key().toLatin1().constData()), it.value());
    }
}

} // namespace

#include "ScreenRegistryTest.moc"

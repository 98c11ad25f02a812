// Whatever the service sends as text is shown as characters: markup in an
// answer or a refusal, raw or quoted as entities (which an HTML reader turns
// back into markup), is never read, so no file it names is opened. Every
// screen opened by name, and those their subsystem pushes, is shown over the
// sandbox's answers with the markup put before each text a person reads, and
// so is the screen its first row opens.
#include "app/ReachableScreen.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/ViewController.h"
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"
#include "support/FakeWebPage.h"
#include "support/FileOpenProbe.h"
#include "support/ScreenHarness.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A text with Chinese in it is one a person reads; codes, ids, dates and
// flags are left as they are so the screens still find their way.
bool isReadText(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x3000)
            return true;
    return false;
}

QJsonValue withMarkup(const QJsonValue &value, const QString &markup)
{
    if (value.isString())
        return isReadText(value.toString()) ? QJsonValue(markup + value.toString()) : value;
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &item : value.toArray())
            out.append(withMarkup(item, markup));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = withMarkup(it.value(), markup);
        return out;
    }
    return value;
}

// The label would hand its text to the rich-text reader, which loads what markup names.
bool readsMarkup(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// One way the service's texts reach the screen: in answers or in the
// messages of refusals, with the markup as it is or quoted as entities.
struct Delivery
{
    bool refused;
    bool quoted;
};

class ServiceTextMarkupTest : public ::testing::TestWithParam<ReachableScreen>
{
protected:
    // Shows the screen over answers whose read texts start with the markup.
    void showScreen(ScreenHarness &h, FileOpenProbe &probe, const Delivery &delivery)
    {
        const QString markup = delivery.quoted ? probe.escapedMarkup() : probe.markup();
        h.http.answerOthersWith([this, delivery, markup](const FakeHttpClient::Request &request) -> QJsonValue {
            const QJsonObject refusal{{QStringLiteral("code"), 1},
                                      {QStringLiteral("messageOut"), markup + QStringLiteral("暂停服务")}};
            QJsonObject answer;
            if (delivery.refused
                || fixtures.answer(request.funcode, request.args(), QDateTime::currentMSecsSinceEpoch(), &answer)
                       != FixtureStore::Lookup::Found)
                return refusal;
            return withMarkup(answer, markup);
        });
        ScreenHarness::signIn();
        ScreenHarness::chooseHospital();
        ViewController *screen = GetParam().make();
        ASSERT_TRUE(screen);
        h.showInStack(screen);
        h.flush();
        paint(h);
    }

    static void paint(ScreenHarness &h)
    {
        h.window.grab();
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->grab();
    }

    // Goes one screen further: the first row of the screen's first list.
    static void openFirstRow(ScreenHarness &h)
    {
        ScreenHarness::closeAlerts();
        h.flush();
        ViewController *top = h.topScreen();
        if (!top)
            return;
        for (TableView *table : top->findChildren<TableView *>()) {
            if (!table->isVisible() || !table->model())
                continue;
            for (int section = 0; section < table->model()->sectionCount(); ++section) {
                if (table->model()->rowsInSection(section) == 0)
                    continue;
                ScreenHarness::tapRow(table, section, 0);
                h.flush();
                paint(h);
                return;
            }
        }
    }

    // Every label that shows the markup shows it as characters.
    void expectShownAsText(FileOpenProbe &probe, const Delivery &delivery)
    {
        for (QWidget *widget : QApplication::allWidgets()) {
            const auto *label = qobject_cast<const QLabel *>(widget);
            if (!label || !label->text().contains(probe.path()) || !readsMarkup(label))
                continue;
            for (const char *tag : {"<link", "<img", "<style"})
                EXPECT_FALSE(label->text().contains(QLatin1String(tag)))
                    << label->objectName().toStdString() << " reads " << label->text().toStdString();
        }
        EXPECT_FALSE(probe.opened()) << (delivery.refused ? "refused, " : "answered, ")
                                     << (delivery.quoted ? "quoted" : "as it is");
    }

    FixtureStore fixtures{SandboxSettings::defaultFixturesDir()};
};

TEST_P(ServiceTextMarkupTest, MarkupTheServiceSendsIsShownAsTextAndOpensNoFile)
{
    for (const Delivery &delivery :
         {Delivery{false, true}, Delivery{false, false}, Delivery{true, true}, Delivery{true, false}}) {
        ScreenHarness h;
        FakeWebPages pages;
        FileOpenProbe probe;
        UrlOpener::setHandlerForTesting([](const QUrl &) { return true; });
        showScreen(h, probe, delivery);
        expectShownAsText(probe, delivery);
        openFirstRow(h);
        expectShownAsText(probe, delivery);
        UrlOpener::setHandlerForTesting({});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ServiceTextMarkupTest, ::testing::ValuesIn(ReachableScreen::all()),
                         [](const ::testing::TestParamInfo<ReachableScreen> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace

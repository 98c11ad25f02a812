#include "FuzzTarget.h"

#include "accounts/models/AccountsModels.h"
#include "health/models/HealthModels.h"
#include "hospitals/models/HospitalsModels.h"
#include "payments/models/PaymentsModels.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/OnDemandLibrary.h"
#include "registration/models/RegistrationModels.h"
#include "reports/models/ReportsModels.h"
#include "service/ModelTable.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSet>
#include <QTemporaryDir>

void fuzzSetUpOnce()
{
    static const bool done = [] {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "fuzz";
            static char *argv[] = {name, nullptr};
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            new QApplication(argc, argv);
        }
#ifdef PC_FUZZ_PROGRAM
        // A fuzz program has no test main: the code reader's library is found where it was built.
        OnDemandLibrary::setBuildFolder(QStringLiteral(PC_MODULE_BUILD_DIR));
#endif
        static QTemporaryDir root;
        AppDirectories::setDataRootOverride(root.path());
        AppConfig::instance().setOverrides({{"signingKey", "Kq5830Vt"}, {"serviceRoot", "https://127.0.0.1/hosws/"}});
        // Millions of inputs: only what would be a finding should print.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
        AccountsModels::registerAll();
        HospitalsModels::registerAll();
        RegistrationModels::registerAll();
        PaymentsModels::registerAll();
        ReportsModels::registerAll();
        HealthModels::registerAll();
        return true;
    }();
    (void)done;
}

QString fuzzFunctionCode(unsigned int selector)
{
    static const QStringList codes = [] {
        // Every code read into a model, and one whose data is handed over as JSON.
        QSet<QString> unique{QStringLiteral("100203")};
        for (const auto &entry : ModelTable::entries())
            unique.insert(entry.first);
        QStringList out(unique.begin(), unique.end());
        out.sort();
        return out;
    }();
    return codes.at(qsizetype(selector % unsigned(codes.size())));
}

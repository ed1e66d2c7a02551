#include "app/qttranslations.h"

#include <QCoreApplication>
#include <QTranslator>

// The translation is compiled into the library; make sure the linker keeps it.
static void initQtTranslations() {
    Q_INIT_RESOURCE(qttranslations);
}

namespace orv {

namespace {

// The translator's name among the application's children, so a later call finds and replaces it.
constexpr char kTranslatorName[] = "orvandelQtTranslator";

} // namespace

bool installQtTranslations(QCoreApplication& application) {
    initQtTranslations();
    if (auto* earlier = application.findChild<QTranslator*>(QLatin1String(kTranslatorName),
                                                            Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    auto* translator = new QTranslator(&application);
    translator->setObjectName(QLatin1String(kTranslatorName));
    if (!translator->load(QStringLiteral(":/i18n/qtbase_ko.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace orv

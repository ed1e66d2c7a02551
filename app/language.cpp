/*
 * Chooses, remembers and switches the program's language. The choice is stored in program settings
 * as "ko" or "en"; without a valid one, the system's preferred UI languages decide. useLanguage
 * removes the translator installed earlier, installs one loaded from the compiled resources, and
 * redraws every top-level window's texts. languageInUse reports the last language passed to
 * useLanguage.
 */
#include "app/language.h"

#include "app/programsettings.h"
#include "dialogs/common/uitexts.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

// The translations are compiled into the library; make sure the linker keeps them.
static void initTranslations() {
    // Registers the compiled resource so the ":/i18n/" paths below can be loaded; it is called on
    // every useLanguage.
    Q_INIT_RESOURCE(qttranslations);
}

namespace orv {

namespace {

// The translators' names among the application's children, so a later call finds and replaces
// them.
constexpr char kTranslatorName[] = "orvandelTranslator";

// Korean until useLanguage is called; it is not read from the stored choice.
Language g_inUse = Language::Korean;

const QString kKey = QStringLiteral("language");

bool install(QCoreApplication& application, const QString& file) {
    auto* translator = new QTranslator(&application);
    translator->setObjectName(QLatin1String(kTranslatorName));
    // On a failed load the translator is deleted and nothing is installed, so the texts stay
    // Korean.
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

std::optional<Language> languageFromCode(const QString& code) {
    if (code == QLatin1String("ko"))
        return Language::Korean;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString codeOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ko");
}

Language languageForSystem(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // For example, "en-US" and "en_GB" both give "en". Other languages are passed over, so
        // "fr-FR", "en-US" means English.
        const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (code == QLatin1String("ko"))
            return Language::Korean;
        if (code == QLatin1String("en"))
            return Language::English;
    }
    // A list naming neither Korean nor English, or an empty one, gives Korean.
    return Language::Korean;
}

Language chosenLanguage() {
    // A missing or unknown stored code falls back to the system's languages.
    if (const auto stored = languageFromCode(programSettings().value(kKey).toString()))
        return *stored;
    return languageForSystem(QLocale::system().uiLanguages());
}

void rememberLanguage(Language language) {
    programSettings().setValue(kKey, codeOf(language));
}

bool useLanguage(QCoreApplication& application, Language language) {
    initTranslations();
    // Only direct children with this name are found, so only translators made by install are
    // removed.
    const QList<QTranslator*> earlier = application.findChildren<QTranslator*>(
        QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : earlier) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // Korean installs only Qt's own Korean texts, since the program's texts are already written in
    // Korean.
    const bool loaded = language == Language::English
                            ? install(application, QStringLiteral(":/i18n/orvandel_en.qm"))
                            : install(application, QStringLiteral(":/i18n/qtbase_ko.qm"));
    // Set even when loading failed, so windows retranslate to the language asked for.
    g_inUse = language;
    // Only a GUI application has windows to redraw; for a plain core application this step is left
    // out.
    if (qobject_cast<QApplication*>(&application)) {
        for (QWidget* window : QApplication::topLevelWidgets())
            ui::retranslate(window);
    }
    return loaded;
}

Language languageInUse() {
    return g_inUse;
}

} // namespace orv

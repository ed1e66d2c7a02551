// The search of 모든 설정 finds a setting by every name a window gives it, in Korean and in
// English: the catalog's label of each setting the stock scripts set, and what players type.
#include "app/language.h"
#include "catalog/settingscatalog.h"
#include "dialogs/allsettings/allsettingsdialog.h"
#include "dialogs/allsettings/allsettingsmodel.h"
#include "document/scriptdocument.h"
#include "tests/support/fakeservices.h"
#include "tests/support/fixtures.h"
#include "text/settingindex.h"
#include "text/u8.h"

#include <QApplication>
#include <QTest>

using namespace orv;

namespace {

// The keys of the rows the search shows.
QStringList shownKeys(const AllSettingsModel& model) {
    QStringList keys;
    // Rows for which assignmentAt gives null are skipped. Each key goes through normalizedKey so
    // it can be compared with catalog keys.
    for (int row = 0; row < model.rowCount(); ++row)
        if (const Assignment* each = model.assignmentAt(row))
            keys << normalizedKey(each->key);
    return keys;
}

} // namespace

class TestAllSettingsNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test switches language, so cleanup restores Korean and the next test starts from it.
    void cleanup() { useLanguage(*qApp, Language::Korean); }

    void everyLabelFindsItsSetting_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Korean") << false;
        QTest::newRow("English") << true;
    }
    // Runs once per language: every catalog label, shown in that language, must find its own key
    // among the search results.
    void everyLabelFindsItsSetting() {
        QFETCH(bool, english);
        QVERIFY(useLanguage(*qApp, english ? Language::English : Language::Korean));
        // Two stock scripts together cover the settings of more than one window.
        for (const char* fixture : {"character-stock.js", "classes-stock.js"}) {
            ScriptDocument document;
            QString error;
            QVERIFY(document.load(test::fixturePath(u8(fixture)), &error));
            test::FakeServices services;
            AllSettingsDialog dialog(document, services, knownSettings());
            AllSettingsModel& model = *dialog.model();
            // The model is told to show the current language before any search, as partsOfNames
            // does too.
            model.showLanguage();
            int searched = 0;
            for (const CatalogSetting& setting : SettingsCatalog::instance().settings()) {
                // A setting the script sets: its key, or for a line of a list its live line.
                const bool pushLine = setting.trueLine.contains(QStringLiteral(".push("));
                // The leading tab ties a push line to an indented live line in the script.
                // Settings with no label, or with a key that has no dot, are not searched.
                if (setting.label().isEmpty() || !setting.key.contains(u'.') ||
                    !document.plainText().contains(pushLine ? u'\t' + setting.trueLine
                                                            : setting.key))
                    continue;
                const QString name = setting.label().shown();
                model.setFilter(name, false);
                // The failure message lists every key the search did show, so a mismatch can be
                // read off directly.
                QVERIFY2(shownKeys(model).contains(setting.key),
                         qPrintable(QStringLiteral("%1: '%2' finds %3")
                                        .arg(setting.key, name,
                                             shownKeys(model).join(QStringLiteral(", ")))));
                ++searched;
            }
            // Guards against the loop passing while testing almost nothing: each fixture must
            // yield more than ten searched settings.
            QVERIFY(searched > 10);
        }
    }

    // What players type: part of a window's name.
    void partsOfNames_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("key");
        // Each row gives the language, the text typed and one key that must be among the rows
        // found; other rows may show as well.
        QTest::newRow("치킨") << false << u8("치킨") << "Config.LifeChicken";
        QTest::newRow("포탈 치킨") << false << u8("포탈 치킨") << "Config.HealHP";
        QTest::newRow("골드 소지량") << false << u8("골드 소지량") << "Config.StashGold";
        QTest::newRow("바알") << false << u8("바알") << "Scripts.Baal";
        QTest::newRow("Town portal") << true << u8("Town portal") << "Config.HealHP";
        QTest::newRow("Gold to carry") << true << u8("Gold to carry") << "Config.StashGold";
    }
    void partsOfNames() {
        QFETCH(bool, english);
        QFETCH(QString, search);
        QFETCH(QString, key);
        QVERIFY(useLanguage(*qApp, english ? Language::English : Language::Korean));
        ScriptDocument document;
        QString error;
        QVERIFY(document.load(test::fixturePath(QStringLiteral("character-stock.js")), &error));
        test::FakeServices services;
        AllSettingsDialog dialog(document, services, knownSettings());
        dialog.model()->showLanguage();
        // The same search call as in everyLabelFindsItsSetting, with the same second argument.
        dialog.model()->setFilter(search, false);
        QVERIFY2(shownKeys(*dialog.model()).contains(key),
                 qPrintable(shownKeys(*dialog.model()).join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestAllSettingsNames)
#include "tst_allsettingsnames.moc"

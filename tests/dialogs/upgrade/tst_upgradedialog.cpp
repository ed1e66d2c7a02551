/*
 * Tests the upgrade dialog end to end against fixture scripts in a temporary directory, with
 * FakeServices answering file choices and recording messages. The first test clicks the browse and
 * 추가 buttons and checks the preview, the report list and the files written after 적용. The other two
 * call the dialog's setters and applyToCharacters directly. One checks that a missing old stock
 * leaves files untouched and the other that a mule script is excluded. Each test destroys its
 * dialog before returning, because cleanup waits for every top-level widget to be gone.
 */
#include "catalog/settingscatalog.h"
#include "dialogs/common/linedifference.h"
#include "dialogs/upgrade/upgradedialog.h"
#include "document/versionstore.h"
#include "tests/support/fakeservices.h"
#include "tests/support/fixtures.h"
#include "text/u8.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace orv;
using orv::test::FakeServices;

// The move to a new stock script as the user does it: the stock scripts and the characters
// chosen through the file dialogs, a preview per character, and 적용 writing each.
class TestUpgradeDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenThroughTheButtonsPreviewedAndWritten();
    void unreadableStockSaysSoAndWritesNothing();
    void muleScriptIsLeftOut();
    // Runs after each test; QTRY_VERIFY keeps polling until no top-level widget remains, so a test
    // that left its dialog alive would fail here.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
};

namespace {

// Copies a fixture from the upgrade folder into the temporary directory under the same name and
// returns the new path, or an empty string if the write failed.
QString copyFixture(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    return test::writeBytes(path, test::fixtureBytes(QStringLiteral("upgrade/") + name))
               ? path
               : QString();
}

} // namespace

void TestUpgradeDialog::chosenThroughTheButtonsPreviewedAndWritten() {
    QTemporaryDir dir;
    const QString oldStock = copyFixture(dir, QStringLiteral("old-stock.js"));
    const QString newStock = copyFixture(dir, QStringLiteral("new-stock.js"));
    const QString sorceress = copyFixture(dir, QStringLiteral("sorceress-padded.js"));
    const QString assassin = copyFixture(dir, QStringLiteral("assassin-unchanged.js"));
    FakeServices services;
    // Three answers, one per file-dialog call: the old stock, the new stock, then both characters
    // at once, in the order the clicks below ask for them.
    services.fileListAnswers = {{oldStock}, {newStock}, {sorceress, assassin}};
    VersionStore versions(dir.filePath(QStringLiteral("versions")));
    auto dialog = std::make_unique<UpgradeDialog>(knownSettings(), services, versions);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* apply = dialog->findChild<QPushButton*>(u8("적용"));
    // 적용 starts disabled while no stock scripts or characters are chosen.
    QVERIFY(apply && !apply->isEnabled());
    dialog->findChild<QPushButton*>(QStringLiteral("oldStockBrowse"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("newStockBrowse"))->click();
    dialog->findChild<QPushButton*>(u8("추가"))->click();
    QCOMPARE(services.chooseFilesCalls.size(), 3);

    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("characters"));
    QCOMPARE(table->rowCount(), 2);
    // The first row is selected after adding, so the preview shows the sorceress.
    QCOMPARE(table->currentRow(), 0);
    // The sorceress's preview: her lines that differ from the new stock, on red and green.
    const QString preview =
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("preview"))->toPlainText();
    QVERIFY2(preview.contains(QStringLiteral("Config.HealHP = 80;")), qPrintable(preview));
    QVERIFY2(preview.contains(QStringLiteral("Config.MyRestDelay")), qPrintable(preview));
    bool green = false;
    const QTextDocument* shown =
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("preview"))->document();
    // Walks every block of the preview; a single block whose background equals addedLineBackground
    // is enough to pass.
    for (QTextBlock block = shown->begin(); block.isValid(); block = block.next())
        green = green || block.blockFormat().background().color() == addedLineBackground();
    QVERIFY(green);
    auto* report = dialog->findChild<QListWidget*>(QStringLiteral("report"));
    QStringList items;
    for (int i = 0; i < report->count(); ++i)
        items.append(report->item(i)->text());
    // QStringList::filter matches substrings, so any item containing the prefix counts, whatever
    // follows it.
    QVERIFY2(!items.filter(u8("둘 다 바뀜: ")).isEmpty(), qPrintable(items.join(u'\n')));
    QVERIFY2(!items.filter(u8("새 기본 스크립트에 없음: ")).isEmpty(),
             qPrintable(items.join(u'\n')));
    QVERIFY2(!items.filter(u8("추가: Config.MyRestDelay")).isEmpty(),
             qPrintable(items.join(u'\n')));
    // Nothing is written before 적용.
    QCOMPARE(test::readBytes(sorceress),
             test::fixtureBytes(QStringLiteral("upgrade/sorceress-padded.js")));

    // With both stocks and the characters loaded, 적용 becomes enabled.
    QVERIFY(apply->isEnabled());
    apply->click();
    QCOMPARE(table->item(0, UpgradeDialog::ResultColumn)->text(), u8("저장함"));
    QCOMPARE(table->item(1, UpgradeDialog::ResultColumn)->text(), u8("저장함"));
    // The sorceress's own HealHP value survives the upgrade in the written file.
    QVERIFY(test::readBytes(sorceress).contains("Config.HealHP = 80; // Go to a healer"));
    // A character identical to the old stock ends up byte for byte equal to the new stock.
    QCOMPARE(test::readBytes(assassin), test::fixtureBytes(QStringLiteral("upgrade/new-stock.js")));
    // Exactly one stored version is recorded for the sorceress's file.
    QCOMPARE(versions.versions(sorceress).size(), 1);
    QVERIFY(services.messages.isEmpty());
    // Destroys the dialog here so the cleanup check finds no top-level widgets.
    dialog.reset();
}

void TestUpgradeDialog::unreadableStockSaysSoAndWritesNothing() {
    QTemporaryDir dir;
    const QString sorceress = copyFixture(dir, QStringLiteral("sorceress-padded.js"));
    FakeServices services;
    VersionStore versions(dir.filePath(QStringLiteral("versions")));
    auto dialog = std::make_unique<UpgradeDialog>(knownSettings(), services, versions);
    // missing.js is never written, so the old stock cannot be read and exactly one message is
    // expected.
    dialog->setOldStock(dir.filePath(QStringLiteral("missing.js")));
    dialog->setNewStock(copyFixture(dir, QStringLiteral("new-stock.js")));
    dialog->addCharacters({sorceress});
    QCOMPARE(services.messages.size(), 1);
    QVERIFY(!dialog->findChild<QPushButton*>(u8("적용"))->isEnabled());
    // Called directly even though 적용 is disabled, to show the method itself writes nothing.
    dialog->applyToCharacters();
    QCOMPARE(test::readBytes(sorceress),
             test::fixtureBytes(QStringLiteral("upgrade/sorceress-padded.js")));
    dialog.reset();
}

// A mule's script added among the characters is named as such and never written over.
void TestUpgradeDialog::muleScriptIsLeftOut() {
    QTemporaryDir dir;
    const QString mule = dir.filePath(QStringLiteral("mule.js"));
    // This fixture is read from outside the upgrade folder, so it is written by hand rather than
    // through copyFixture.
    const QByteArray muleBytes = test::fixtureBytes(QStringLiteral("mule-stock.js"));
    QVERIFY(test::writeBytes(mule, muleBytes));
    const QString sorceress = copyFixture(dir, QStringLiteral("sorceress-padded.js"));
    FakeServices services;
    VersionStore versions(dir.filePath(QStringLiteral("versions")));
    auto dialog = std::make_unique<UpgradeDialog>(knownSettings(), services, versions);
    dialog->setOldStock(copyFixture(dir, QStringLiteral("old-stock.js")));
    dialog->setNewStock(copyFixture(dir, QStringLiteral("new-stock.js")));
    dialog->addCharacters({mule, sorceress});
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("characters"));
    QCOMPARE(table->item(0, UpgradeDialog::ResultColumn)->text(),
             u8("뺐음: 창고지기 스크립트입니다 (창고지기설정 창에서 엽니다)"));
    // The excluded row gets no report text.
    QVERIFY(table->item(0, UpgradeDialog::ReportColumn)->text().isEmpty());
    dialog->applyToCharacters();
    // The exclusion text is unchanged after applying, while the sorceress in row 1 is still saved.
    QCOMPARE(table->item(0, UpgradeDialog::ResultColumn)->text(),
             u8("뺐음: 창고지기 스크립트입니다 (창고지기설정 창에서 엽니다)"));
    QCOMPARE(table->item(1, UpgradeDialog::ResultColumn)->text(), u8("저장함"));
    QCOMPARE(test::readBytes(mule), muleBytes);
    // Neither the mule's bytes nor its stored versions change.
    QVERIFY(versions.versions(mule).isEmpty());
    dialog.reset();
}

QTEST_MAIN(TestUpgradeDialog)
#include "tst_upgradedialog.moc"

/*
 * Tests VersionStore, which keeps earlier copies of a script's bytes in a data folder away from
 * the script, and its use by ScriptDocument::save. init gives each test a new temporary folder,
 * and every test builds its own store below it, so no versions carry over. The direct tests call
 * keep, then versions, which lists one file's copies newest first, and VersionStore::read, which
 * loads a copy's bytes. The save tests load a document, apply an edit and save, then check the
 * file, the kept copy and versionNotKept, which is empty when keeping worked and otherwise names
 * the store's path.
 */
#include "document/scriptdocument.h"
#include "document/versionstore.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

// Earlier versions of a script, kept in the user's data folder before it is overwritten.
class TestVersionStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void keepsNewestFirstUpToTheLimit();
    void aVersionEqualToTheNewestIsNotKeptTwice();
    void eachFileHasItsOwnVersions();
    void saveKeepsTheOverwrittenBytes();
    void saveToANewFileKeepsNothing();
    void unwritableStoreStillSavesAndSaysSo();

private:
    // Held by pointer so init can replace it before each test; the old folder is removed when the
    // unique_ptr drops it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void TestVersionStore::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestVersionStore::keepsNewestFirstUpToTheLimit() {
    const VersionStore store(path(QStringLiteral("data")));
    const QString script = path(QStringLiteral("char.js"));
    QString error;
    // Each keep stores its own number as text. With kLimit + 5 keeps, the newest is kLimit + 5,
    // and once five are dropped the oldest left is 6.
    for (int i = 1; i <= VersionStore::kLimit + 5; ++i)
        QVERIFY2(store.keep(script, QByteArray::number(i), &error), qPrintable(error));
    const QList<VersionStore::Version> versions = store.versions(script);
    QCOMPARE(versions.size(), VersionStore::kLimit);
    QByteArray bytes;
    QVERIFY(VersionStore::read(versions.first(), &bytes, &error));
    QCOMPARE(bytes, QByteArray::number(VersionStore::kLimit + 5)); // the newest first
    QVERIFY(VersionStore::read(versions.last(), &bytes, &error));
    QCOMPARE(bytes, QByteArray("6")); // the five oldest were dropped
    // Times fall strictly down the list, so keeps made in quick succession must still get distinct
    // times.
    for (qsizetype i = 1; i < versions.size(); ++i)
        QVERIFY(versions[i - 1].time > versions[i].time);
    // size is the byte count of the kept copy, here the length of the newest number's text.
    QCOMPARE(versions.first().size, QByteArray::number(VersionStore::kLimit + 5).size());
    // Whose versions these are, for a person looking into the folder.
    const QString folder = QFileInfo(versions.first().location).absolutePath();
    // The store writes path.txt in a file's version folder, holding the script's path with native
    // separators.
    QCOMPARE(QString::fromUtf8(test::readBytes(folder + QStringLiteral("/path.txt"))),
             QDir::toNativeSeparators(script));
    // Nothing is ever put beside the script.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestVersionStore::aVersionEqualToTheNewestIsNotKeptTwice() {
    const VersionStore store(path(QStringLiteral("data")));
    const QString script = path(QStringLiteral("char.js"));
    QVERIFY(store.keep(script, "a", nullptr));
    // Keeping the same bytes twice in a row stores them once.
    QVERIFY(store.keep(script, "a", nullptr));
    QCOMPARE(store.versions(script).size(), 1);
    QVERIFY(store.keep(script, "b", nullptr));
    QVERIFY(store.keep(script, "a", nullptr)); // equal to an older one, not the newest
    QCOMPARE(store.versions(script).size(), 3);
}

void TestVersionStore::eachFileHasItsOwnVersions() {
    const VersionStore store(path(QStringLiteral("data")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("other")));
    const QString one = path(QStringLiteral("char.js"));
    const QString two = path(QStringLiteral("other/char.js"));
    QVERIFY(store.keep(one, "1", nullptr));
    QVERIFY(store.keep(two, "2", nullptr));
    QVERIFY(store.keep(two, "3", nullptr));
    QCOMPARE(store.versions(one).size(), 1);
    QCOMPARE(store.versions(two).size(), 2);
    // The same file named another way.
    QCOMPARE(store.versions(path(QStringLiteral("other/../char.js"))).size(), 1);
}

void TestVersionStore::saveKeepsTheOverwrittenBytes() {
    const VersionStore store(path(QStringLiteral("data")));
    const QString script = path(QStringLiteral("char.js"));
    // The file on disk ends its line in LF while the edit gives CR LF text.
    QVERIFY(test::writeBytes(script, "Config.HealHP = 50;\n"));
    ScriptDocument document;
    document.setVersionStore(&store);
    QString error;
    QVERIFY(document.load(script, &error));
    document.applyEdit(EditStep::valueStep(QStringLiteral("Config.HealHP = "), QStringLiteral(";"),
                                           QStringLiteral("50"), QStringLiteral("65")),
                       QStringLiteral("Config.HealHP = 65;\r\n"));
    QVERIFY2(document.save(script, &error), qPrintable(error));
    QVERIFY(document.versionNotKept().isEmpty());
    // The saved bytes come back with LF, so save writes the file's own line ends, not the
    // document's CR LF.
    QCOMPARE(test::readBytes(script), QByteArray("Config.HealHP = 65;\n"));
    QList<VersionStore::Version> versions = store.versions(script);
    QCOMPARE(versions.size(), 1);
    QByteArray kept;
    QVERIFY(VersionStore::read(versions.first(), &kept, &error));
    // The copy is taken from the file before it is replaced, not from the edited text.
    QCOMPARE(kept, QByteArray("Config.HealHP = 50;\n")); // exactly the bytes overwritten
    // Saving the same bytes again keeps the 65 version once; a third save adds nothing.
    QVERIFY(document.save(script, &error));
    QVERIFY(document.save(script, &error));
    versions = store.versions(script);
    // Two copies: the 50 one from the first save and the 65 one from the second; the third save
    // found 65 already newest.
    QCOMPARE(versions.size(), 2);
    QVERIFY(VersionStore::read(versions.first(), &kept, &error));
    QCOMPARE(kept, QByteArray("Config.HealHP = 65;\n"));
}

void TestVersionStore::saveToANewFileKeepsNothing() {
    const VersionStore store(path(QStringLiteral("data")));
    ScriptDocument document;
    document.setVersionStore(&store);
    document.setTextUnrecorded(QStringLiteral("x = 1;\r\n"));
    const QString fresh = path(QStringLiteral("new.js"));
    QString error;
    // A target that does not exist yet has no earlier bytes to keep, and that is not a failure.
    QVERIFY(document.save(fresh, &error));
    QVERIFY(document.versionNotKept().isEmpty());
    QVERIFY(store.versions(fresh).isEmpty());
}

void TestVersionStore::unwritableStoreStillSavesAndSaysSo() {
    // A data "folder" below a plain file cannot be made, whoever runs the test.
    const QString blocker = path(QStringLiteral("blocker"));
    QVERIFY(test::writeBytes(blocker, "not a folder"));
    const VersionStore store(blocker + QStringLiteral("/versions"));
    const QString script = path(QStringLiteral("char.js"));
    QVERIFY(test::writeBytes(script, "old\r\n"));
    ScriptDocument document;
    document.setVersionStore(&store);
    QString error;
    QVERIFY(document.load(script, &error));
    document.applyEdit(EditStep::wholeText(QStringLiteral("x")), QStringLiteral("new\r\n"));
    // The save must succeed though no copy could be kept; the failure shows only in
    // versionNotKept.
    QVERIFY2(document.save(script, &error), qPrintable(error));
    QCOMPARE(test::readBytes(script), QByteArray("new\r\n"));
    QVERIFY(!document.versionNotKept().isEmpty());
    // The message names the store's path with native separators, so the user can see which folder
    // failed.
    QVERIFY(document.versionNotKept().contains(QDir::toNativeSeparators(blocker)));
}

QTEST_GUILESS_MAIN(TestVersionStore)
#include "tst_versionstore.moc"

// The program's languages. Qt's own texts in Korean: the words Qt puts on message boxes, button
// boxes, its file dialog and the command line read as Qt's Korean translation has them once
// Korean is in use, and in Qt's English before (so it is the translation that changes them) and
// after a switch to English, which also brings the program's own English.
#include "app/language.h"
#include "text/u8.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using orv::u8;

Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QDialogButtonBox::StandardButton)
Q_DECLARE_METATYPE(orv::Language)

namespace {

QString messageBoxButton(QMessageBox::StandardButton which) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Orvandel"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return box.button(which) ? box.button(which)->text() : QString();
}

QString buttonBoxButton(QDialogButtonBox::StandardButton which) {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return box.button(which) ? box.button(which)->text() : QString();
}

// Qt's own save dialog (the one Linux users get): its title, labels and buttons.
QStringList saveDialogTexts() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts{dialog.windowTitle()};
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        texts.append(label ? label->text() : QString());
    }
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    for (auto which : {QDialogButtonBox::Save, QDialogButtonBox::Cancel})
        texts.append(buttons && buttons->button(which) ? buttons->button(which)->text()
                                                       : QString());
    return texts;
}

QList<QTranslator*> installedTranslators() {
    return qApp->findChildren<QTranslator*>();
}

} // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with Qt's English: the translator a test installed goes with it.
    void cleanup() { qDeleteAll(installedTranslators()); }

    void messageBoxButtons_data() {
        QTest::addColumn<QMessageBox::StandardButton>("button");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("korean");
        QTest::newRow("Yes") << QMessageBox::Yes << QStringLiteral("&Yes") << u8("예(&Y)");
        QTest::newRow("No") << QMessageBox::No << QStringLiteral("&No") << u8("아니요(&N)");
        QTest::newRow("Cancel") << QMessageBox::Cancel << QStringLiteral("Cancel") << u8("취소");
    }
    void messageBoxButtons() {
        QFETCH(QMessageBox::StandardButton, button);
        QFETCH(QString, english);
        QFETCH(QString, korean);
        QCOMPARE(messageBoxButton(button), english);
        QVERIFY(orv::useLanguage(*qApp, orv::Language::Korean));
        QCOMPARE(messageBoxButton(button), korean);
    }

    void buttonBoxButtons_data() {
        QTest::addColumn<QDialogButtonBox::StandardButton>("button");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("korean");
        QTest::newRow("Ok") << QDialogButtonBox::Ok << QStringLiteral("OK") << u8("확인");
        QTest::newRow("Cancel") << QDialogButtonBox::Cancel << QStringLiteral("Cancel")
                                << u8("취소");
    }
    void buttonBoxButtons() {
        QFETCH(QDialogButtonBox::StandardButton, button);
        QFETCH(QString, english);
        QFETCH(QString, korean);
        QCOMPARE(buttonBoxButton(button), english);
        QVERIFY(orv::useLanguage(*qApp, orv::Language::Korean));
        QCOMPARE(buttonBoxButton(button), korean);
    }

    void saveDialog() {
        QCOMPARE(saveDialogTexts(),
                 (QStringList{QStringLiteral("Save As"), QStringLiteral("Look in:"),
                              QStringLiteral("File &name:"), QStringLiteral("Files of type:"),
                              QStringLiteral("&Save"), QStringLiteral("Cancel")}));
        QVERIFY(orv::useLanguage(*qApp, orv::Language::Korean));
        QCOMPARE(saveDialogTexts(),
                 (QStringList{u8("다른 이름으로 저장"), u8("다음에서 찾기:"), u8("파일 이름(&N):"),
                              u8("파일 형식:"), u8("저장(&S)"), u8("취소")}));
    }

    // The command line's help and its errors: the parser's words are Qt's. They are looked up
    // when the options are added and when the help is written, so both follow the installation.
    void commandLine() {
        QVERIFY(orv::useLanguage(*qApp, orv::Language::Korean));
        QCommandLineParser parser;
        parser.addHelpOption();
        parser.addVersionOption();
        const QString help = parser.helpText();
        for (const QString& words :
             {u8("사용 방법: "), u8("[옵션]"), u8("옵션:"), u8("명령행 옵션 도움말을 표시합니다."),
              u8("버전 정보를 표시합니다.")})
            QVERIFY2(help.contains(words), qPrintable(help));
        QVERIFY(!help.contains(QStringLiteral("Usage:")));
        QVERIFY(!parser.parse({QStringLiteral("orvandel"), QStringLiteral("--bogus")}));
        QCOMPARE(parser.errorText(), u8("알 수 없는 옵션 'bogus'."));
    }

    void languageForSystem_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<orv::Language>("expected");
        using L = orv::Language;
        QTest::newRow("Korean system") << QStringList{"ko-KR", "en-US"} << L::Korean;
        QTest::newRow("English first") << QStringList{"en-US", "ko-KR"} << L::English;
        QTest::newRow("English only") << QStringList{"en-GB"} << L::English;
        QTest::newRow("underscore form") << QStringList{"en_US"} << L::English;
        QTest::newRow("German, then English") << QStringList{"de-DE", "en-US"} << L::English;
        QTest::newRow("neither") << QStringList{"de-DE", "fr-FR"} << L::Korean;
        QTest::newRow("bare machine") << QStringList{"C"} << L::Korean;
        QTest::newRow("nothing") << QStringList{} << L::Korean;
    }
    void languageForSystem() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(orv::Language, expected);
        QCOMPARE(orv::languageForSystem(uiLanguages), expected);
    }

    // English brings the program's English and Qt's; Korean brings both back.
    void switchBackAndForth() {
        const auto on = [] { return QCoreApplication::translate("orv::EditStep", "켜짐"); };
        QVERIFY(orv::useLanguage(*qApp, orv::Language::Korean));
        QCOMPARE(on(), u8("켜짐"));
        QCOMPARE(messageBoxButton(QMessageBox::Yes), u8("예(&Y)"));
        QVERIFY(orv::useLanguage(*qApp, orv::Language::English));
        QCOMPARE(orv::languageInUse(), orv::Language::English);
        QCOMPARE(on(), QStringLiteral("on"));
        QCOMPARE(messageBoxButton(QMessageBox::Yes), QStringLiteral("&Yes"));
        QCOMPARE(installedTranslators().size(), 1);
        QVERIFY(orv::useLanguage(*qApp, orv::Language::Korean));
        QCOMPARE(on(), u8("켜짐"));
        QCOMPARE(messageBoxButton(QMessageBox::Yes), u8("예(&Y)"));
        QCOMPARE(installedTranslators().size(), 1);
    }

    void codes() {
        QCOMPARE(orv::languageFromCode(QStringLiteral("ko")), orv::Language::Korean);
        QCOMPARE(orv::languageFromCode(QStringLiteral("en")), orv::Language::English);
        QVERIFY(!orv::languageFromCode(QStringLiteral("fr")));
        QVERIFY(!orv::languageFromCode(QString()));
        QCOMPARE(orv::codeOf(orv::Language::English), QStringLiteral("en"));
    }

    // A second call (a later change of language) replaces the translator instead of stacking a
    // second one on the first, and the texts stay translated.
    void secondCallReplacesTheFirst() {
        QVERIFY(orv::useLanguage(*qApp, orv::Language::Korean));
        const QList<QTranslator*> first = installedTranslators();
        QCOMPARE(first.size(), 1);
        QVERIFY(orv::useLanguage(*qApp, orv::Language::Korean));
        const QList<QTranslator*> second = installedTranslators();
        QCOMPARE(second.size(), 1);
        QCOMPARE(messageBoxButton(QMessageBox::Yes), u8("예(&Y)"));
        // Nothing of the first is left installed: with the second gone, Qt's English is back.
        qDeleteAll(second);
        QCOMPARE(messageBoxButton(QMessageBox::Yes), QStringLiteral("&Yes"));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_language.moc"

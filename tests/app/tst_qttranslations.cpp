// Qt's own texts in Korean: the words Qt puts on message boxes, button boxes, its file dialog and
// the command line read as Qt's Korean translation has them once installQtTranslations has run,
// and in Qt's English before (so it is the translation that changes them).
#include "app/qttranslations.h"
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
        QVERIFY(orv::installQtTranslations(*qApp));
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
        QVERIFY(orv::installQtTranslations(*qApp));
        QCOMPARE(buttonBoxButton(button), korean);
    }

    void saveDialog() {
        QCOMPARE(saveDialogTexts(),
                 (QStringList{QStringLiteral("Save As"), QStringLiteral("Look in:"),
                              QStringLiteral("File &name:"), QStringLiteral("Files of type:"),
                              QStringLiteral("&Save"), QStringLiteral("Cancel")}));
        QVERIFY(orv::installQtTranslations(*qApp));
        QCOMPARE(saveDialogTexts(),
                 (QStringList{u8("다른 이름으로 저장"), u8("다음에서 찾기:"), u8("파일 이름(&N):"),
                              u8("파일 형식:"), u8("저장(&S)"), u8("취소")}));
    }

    // The command line's help and its errors: the parser's words are Qt's. They are looked up
    // when the options are added and when the help is written, so both follow the installation.
    void commandLine() {
        QVERIFY(orv::installQtTranslations(*qApp));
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

    // A second call (a later change of language) replaces the translator instead of stacking a
    // second one on the first, and the texts stay translated.
    void secondCallReplacesTheFirst() {
        QVERIFY(orv::installQtTranslations(*qApp));
        const QList<QTranslator*> first = installedTranslators();
        QCOMPARE(first.size(), 1);
        QVERIFY(orv::installQtTranslations(*qApp));
        const QList<QTranslator*> second = installedTranslators();
        QCOMPARE(second.size(), 1);
        QCOMPARE(messageBoxButton(QMessageBox::Yes), u8("예(&Y)"));
        // Nothing of the first is left installed: with the second gone, Qt's English is back.
        qDeleteAll(second);
        QCOMPARE(messageBoxButton(QMessageBox::Yes), QStringLiteral("&Yes"));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"

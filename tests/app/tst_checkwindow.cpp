// The Check window: the mistakes of the open script, one row each, read again as the script
// changes, each leading to its row in 모든 설정; and the save's question naming them.
#include "dialogs/allsettings/allsettingsdialog.h"
#include "dialogs/allsettings/allsettingsmodel.h"
#include "dialogs/check/checkdialog.h"
#include "tests/support/mainwindowfixture.h"
#include "text/u8.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace orv;
using Answer = PlatformServices::Answer;

namespace {

const char* const kMistakes = "function LoadConfig() {\r\n"
                              "\tConfig.HealHP = 150;\r\n"
                              "\tConfig.HealHp = 50;\r\n"
                              "\tScripts.Baal = True;\r\n"
                              "\tConfig.UseMP = 30;\r\n"
                              "}\r\n";

// Joins each row's first two columns with a space, giving text such as "2 오류".
QStringList rows(const QTreeWidget& list) {
    QStringList shown;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        shown << list.topLevelItem(i)->text(0) + u' ' + list.topLevelItem(i)->text(1);
    return shown;
}

} // namespace

// The window, m_services, m_form, path and the script and menu helpers used here come from
// MainWindowFixture.
class TestCheckWindow : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    void listsTheScriptsMistakes() {
        setScript(u8(kMistakes));
        auto* window = chooseMenuItem<CheckDialog>(u8("점검"));
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("CheckWindow"));
        // Rows come in line order, and the summary counts two errors and one warning.
        QCOMPARE(rows(*window->list()), (QStringList{u8("2 오류"), u8("3 경고"), u8("4 오류")}));
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("summary"))
                    ->text()
                    .contains(u8("오류 2개, 경고 1개")));
    }

    // Mending the script in another window empties the list; a new mistake comes in.
    void followsTheScript() {
        setScript(u8(kMistakes));
        auto* window = chooseMenuItem<CheckDialog>(u8("점검"));
        QVERIFY(window);
        auto* all = chooseMenuItem<AllSettingsDialog>(u8("모든 설정"));
        QVERIFY(all);
        // Writes value as the literal of the first row whose key matches exactly. It returns true
        // only when such a row exists and writeLiteral returns no error text.
        const auto write = [all](const char* key, const char* value) {
            AllSettingsModel& model = *all->model();
            for (int row = 0; row < model.rowCount(); ++row)
                if (const Assignment* each = model.assignmentAt(row); each && each->key == u8(key))
                    return model.writeLiteral(row, u8(value)).isEmpty();
            return false;
        };
        QVERIFY(write("Config.HealHP", "90"));
        // QTRY_COMPARE retries for a while, so the list may be refreshed after the write has
        // returned.
        QTRY_COMPARE(rows(*window->list()), (QStringList{u8("3 경고"), u8("4 오류")}));
        QVERIFY(write("Scripts.Baal", "true"));
        QVERIFY(write("Config.UseMP", "\"30\""));
        QTRY_COMPARE(rows(*window->list()), (QStringList{u8("3 경고"), u8("5 오류")}));
    }

    // Enter on a finding shows its setting's value in 모든 설정, even where the table's search
    // hid it.
    void findingLeadsToItsRow() {
        setScript(u8(kMistakes));
        auto* all = chooseMenuItem<AllSettingsDialog>(u8("모든 설정"));
        QVERIFY(all);
        // This search leaves only UseMP rows showing, so the HealHp row is hidden when Enter is
        // pressed.
        all->findChild<QLineEdit*>()->setText(QStringLiteral("UseMP"));
        auto* window = chooseMenuItem<CheckDialog>(u8("점검"));
        QVERIFY(window);
        QTreeWidget* list = window->list();
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(1)); // line 3, Config.HealHp
        // Enter goes to the list, which has focus, so the finding's own key handling is what is
        // tested.
        QTest::keyClick(list, Qt::Key_Return);
        const QModelIndex current = all->table()->currentIndex();
        QVERIFY(current.isValid());
        // The current cell must be the value column on the row spelled Config.HealHp, not
        // Config.HealHP, and it must show 50.
        QCOMPARE(current.column(), int(AllSettingsModel::ValueColumn));
        const Assignment* shown = all->model()->assignmentAt(current.row());
        QVERIFY(shown);
        QCOMPARE(shown->key.toString(), QStringLiteral("Config.HealHp"));
        QCOMPARE(all->model()->valueText(current.row()), QStringLiteral("50"));
    }

    // A save of a script the bot would misread asks first, naming the lines; No writes nothing.
    void saveAsksAboutMistakes_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("answer"); // to the question about the mistakes; -1: none asked
        QTest::addColumn<bool>("written");
        QTest::newRow("mistakes, no") << u8(kMistakes) << int(Answer::No) << false;
        QTest::newRow("mistakes, yes") << u8(kMistakes) << int(Answer::Yes) << true;
        // HealHp alone gives only a warning, so after the Save question no second question comes
        // and the file is written.
        QTest::newRow("a warning alone asks nothing")
            << QStringLiteral("Config.HealHp = 50;\r\n") << -1 << true;
    }
    void saveAsksAboutMistakes() {
        QFETCH(QString, script);
        QFETCH(int, answer);
        QFETCH(bool, written);
        setScript(script);
        const QString file = path(QStringLiteral("saved.js"));
        // Answers are consumed in order: the first for the Save question, the second, when
        // present, for the question about the mistakes.
        m_services->answers << Answer::Yes; // the Save button's question
        if (answer >= 0)
            m_services->answers << Answer(answer);
        // The path the fake file dialog returns for Save As.
        m_services->fileAnswers << file;
        m_form->askThenSaveAs();
        QCOMPARE(QFile::exists(file), written);
        // No scripted answer is left over, so exactly the expected questions were asked.
        QCOMPARE(m_services->unanswered, 0);
        if (answer < 0) {
            QCOMPARE(m_services->messages.size(), 1);
            return;
        }
        QCOMPARE(m_services->messages.size(), 2);
        const QString question = m_services->messages.last().text;
        // The question lists the error lines by number and leaves out the HealHp warning.
        QVERIFY2(question.contains(u8("2번째 줄: Config.HealHP = 150")) &&
                     question.contains(u8("4번째 줄: Scripts.Baal")) &&
                     !question.contains(QStringLiteral("HealHp")),
                 qPrintable(question));
    }
};

QTEST_MAIN(TestCheckWindow)
#include "tst_checkwindow.moc"

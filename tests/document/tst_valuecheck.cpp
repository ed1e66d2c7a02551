// One value, as the bot's JavaScript reads it: what a table or a window may write as a setting's
// value, and what would break the script or write a second statement.
#include "document/syntaxcheck.h"
#include "document/valuecheck.h"

#include <QTest>

using namespace orv;

// Each row gives a literal, whether it is written as the argument of a push or as an assigned
// value, and whether isOneValue should accept it.
class TestValueCheck : public QObject {
    Q_OBJECT
private slots:
    void oneValue_data() {
        QTest::addColumn<QString>("literal");
        QTest::addColumn<bool>("push");
        QTest::addColumn<bool>("accepted");
        const auto row = [](const char* name, const char* literal, bool push, bool accepted) {
            QTest::newRow(name) << QString::fromUtf8(literal) << push << accepted;
        };
        row("a number", "50", false, true);
        row("a list", "[271, 276]", false, true);
        row("a text", "\"kolton.nip\"", true, true);
        row("an expression", "me.hardcore ? 80 : 50", false, true);
        row("an object over lines", "{\n\ta: 1\n}", false, true);
        row("an open list", "[271, 276", false, false);
        row("a number with a letter", "4a", false, false);
        // A comma between two values is refused, though each value alone would pass.
        row("two values", "271, 276", false, false);
        row("a second statement", "1; Scripts.Baal = true", false, false);
        // The text closes the push call and reopens a parenthesis, so it only reads as valid once
        // wrapped; it must be refused as a second statement.
        row("a push's second statement", "\"a.nip\"); Scripts.Baal = (true", true, false);
        row("an open string", "\"kolton.nip", true, false);
        // Only spaces is refused, not read as an empty value.
        row("nothing", "  ", false, false);
    }
    void oneValue() {
        QFETCH(QString, literal);
        QFETCH(bool, push);
        QFETCH(bool, accepted);
        // The skip sits in the test itself since this class has no initTestCase.
        if (!isSyntaxCheckAvailable())
            QSKIP("the syntax check's engine is not built");
        QCOMPARE(isOneValue(literal, push ? Assignment::Form::Push : Assignment::Form::Set),
                 accepted);
    }
};

QTEST_GUILESS_MAIN(TestValueCheck)
#include "tst_valuecheck.moc"

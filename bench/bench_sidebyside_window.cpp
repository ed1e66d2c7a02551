// The side-by-side window with fifty characters, each a script of about 40 KB setting 400 keys,
// beside what it is measured against in the same run: reading the same files once (bytes,
// decoding, every assignment), an empty window (its own fixed cost), and `orvandel apply`
// giving the same value to fifty copies and writing them.
#include "app/applycommand.h"
#include "bench/silentservices.h"
#include "dialogs/sidebyside/sidebysidedialog.h"
#include "dialogs/sidebyside/sidebysidemodel.h"
#include "document/scriptdocument.h"
#include "platform/filestore.h"
#include "text/assignmentreader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

using namespace orv;
using orv::bench::SilentServices;

namespace {

constexpr int kCharacters = 50;
constexpr int kSettings = 400;

// A character's script: the stock layout's kind of lines, 400 keys, a few values that differ
// from character to character, and comments to about 40 KB.
QByteArray characterScript(int character, int healHp) {
    QString text = QStringLiteral("// Character configuration file for the bot.\r\n"
                                  "function LoadConfig() {\r\n"
                                  "\t// Town settings\r\n");
    text += QStringLiteral("\tConfig.HealHP = %1; // Go to a healer if under this percent.\r\n")
                .arg(healHp);
    text += QStringLiteral("\tConfig.LifeChicken = %1;\r\n").arg(30 + character % 3);
    text += QStringLiteral("\tScripts.Baal = %1;\r\n")
                .arg(character % 4 == 0 ? QStringLiteral("false") : QStringLiteral("true"));
    text += QStringLiteral("\tConfig.PickitFiles.push(\"default.nip\");\r\n");
    for (int key = 4; key < kSettings; ++key) {
        if (key % 40 == 0)
            text += QStringLiteral("\r\n\t// Block %1 of the player's own settings\r\n").arg(key);
        text += QStringLiteral("\tConfig.Own%1 = %2; // a setting of the player's own, "
                               "with its explanation\r\n")
                    .arg(key)
                    .arg(key % 7 == 0 ? character % 5 : key);
    }
    while (text.size() < 40 * 1024)
        text +=
            QStringLiteral("\t// ---------------------------------------------------------\r\n");
    text += QStringLiteral("}\r\n");
    return text.toUtf8();
}

struct Fixture {
    SilentServices services;
    QTemporaryDir folder;
    QTemporaryDir copies;
    QStringList files;
    QStringList copyFiles;
    Fixture() {
        for (int c = 0; c < kCharacters; ++c) {
            const QString name = QStringLiteral("char-%1.js").arg(c, 2, 10, QLatin1Char('0'));
            files.append(folder.filePath(name));
            copyFiles.append(copies.filePath(name));
            writeWholeFileAtomically(files.last(), characterScript(c, 50), nullptr);
            writeWholeFileAtomically(copyFiles.last(), characterScript(c, 50), nullptr);
        }
        // apply's ORIGINAL and EDITED, both ways, so every run has something to write.
        writeWholeFileAtomically(copies.filePath(QStringLiteral("at50")), characterScript(0, 50),
                                 nullptr);
        writeWholeFileAtomically(copies.filePath(QStringLiteral("at65")), characterScript(0, 65),
                                 nullptr);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

qint64 textBytes() {
    qint64 total = 0;
    for (const QString& file : fixture().files)
        total += QFileInfo(file).size();
    return total;
}

// What the table cannot do without: every file read, decoded and its assignments found, once.
void BM_ReaderOver50Scripts(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        qsizetype found = 0;
        for (const QString& file : f.files) {
            QByteArray bytes;
            readWholeFile(file, &bytes, nullptr);
            found += qsizetype(readAssignments(ScriptDocument::textOfFile(file, bytes)).size());
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * textBytes());
}

// The window's own cost: made, shown and drawn with no character.
void BM_EmptyWindowShown(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        SideBySideDialog window(f.services);
        window.show();
        benchmark::DoNotOptimize(window.table()->viewport()->grab());
    }
}

// The folder of fifty scripts opened, the table made and drawn.
void BM_Open50ScriptsAndShowTheTable(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        SideBySideDialog window(f.services);
        window.show();
        window.openPaths({f.folder.path()});
        benchmark::DoNotOptimize(window.table()->viewport()->grab());
        if (window.model()->characterCount() != kCharacters ||
            window.model()->totalCount() != kSettings) {
            state.SkipWithError("the table is not fifty characters by 400 settings");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * textBytes());
}

// The resident memory the window takes with fifty scripts open, beside the scripts' text as the
// program holds it (UTF-16): counters, read from /proc on Linux (zero elsewhere).
qint64 residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

void BM_MemoryWith50ScriptsOpen(benchmark::State& state) {
    Fixture& f = fixture();
    qint64 grown = 0;
    qint64 text = 0;
    {
        // The window's own first-time costs (fonts, style, the platform's buffers) apart.
        SideBySideDialog empty(f.services);
        empty.show();
        benchmark::DoNotOptimize(empty.table()->viewport()->grab());
    }
    for (auto _ : state) {
        const qint64 before = residentBytes();
        SideBySideDialog window(f.services);
        window.show();
        window.openPaths({f.folder.path()});
        benchmark::DoNotOptimize(window.table()->viewport()->grab());
        grown = residentBytes() - before;
        text = 0;
        for (int column = 0; column < window.model()->characterCount(); ++column)
            text += window.model()->document(column).plainText().size() * 2;
    }
    state.counters["rss_growth_KiB"] = double(grown) / 1024;
    state.counters["text_KiB"] = double(text) / 1024;
}

// One key typed into the search box over 50 x 400 cells: the rows filtered and the view reset.
void BM_FilterKeystroke(benchmark::State& state) {
    Fixture& f = fixture();
    SideBySideDialog window(f.services);
    window.show();
    window.openPaths({f.folder.path()});
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("search"));
    const QString words[] = {QStringLiteral("own1"), QStringLiteral("own12")};
    int turn = 0;
    for (auto _ : state) {
        search->setText(words[turn++ % 2]);
        // Drawn as the player sees it.
        benchmark::DoNotOptimize(window.table()->viewport()->grab());
    }
}

// "This value to all" over fifty scripts, and taken back (Ctrl+Z), without saving.
void BM_ValueToAll50AndUndo(benchmark::State& state) {
    Fixture& f = fixture();
    SideBySideDialog window(f.services);
    window.show();
    window.openPaths({f.folder.path()});
    SideBySideModel* model = window.model();
    const int row = model->rowOfKey(QStringLiteral("Config.HealHP"));
    model->writeTyped(row, 0, QStringLiteral("65"));
    window.table()->setCurrentIndex(model->index(row, 0));
    for (auto _ : state) {
        window.fillAll();
        window.undoStack()->undo();
    }
    window.undoStack()->clear();
}

// "This value to all" over fifty scripts, then all of them saved (each checked, its earlier
// version kept), one value and back the next time.
void BM_ValueToAllAndSave50(benchmark::State& state) {
    Fixture& f = fixture();
    SideBySideDialog window(f.services);
    window.show();
    window.openPaths({f.folder.path()});
    SideBySideModel* model = window.model();
    const int row = model->rowOfKey(QStringLiteral("Config.HealHP"));
    int turn = 0;
    for (auto _ : state) {
        model->writeTyped(row, 0, (turn++ % 2) != 0 ? QStringLiteral("50") : QStringLiteral("65"));
        window.table()->setCurrentIndex(model->index(row, 0));
        window.fillAll();
        if (!window.saveAll()) {
            state.SkipWithError("a script was not saved");
            return;
        }
    }
}

// The same value given by `orvandel apply` to fifty copies, and written.
void BM_ApplyCommandTo50(benchmark::State& state) {
    Fixture& f = fixture();
    const QString at50 = f.copies.filePath(QStringLiteral("at50"));
    const QString at65 = f.copies.filePath(QStringLiteral("at65"));
    int turn = 0;
    for (auto _ : state) {
        const bool up = (turn++ % 2) == 0;
        QString printed;
        QTextStream out(&printed);
        QTextStream err(&printed);
        const QStringList arguments =
            QStringList{QStringLiteral("orvandel"), QStringLiteral("apply"), up ? at50 : at65,
                        up ? at65 : at50} +
            f.copyFiles;
        if (runApply(arguments, out, err) != 0) {
            state.SkipWithError("apply failed");
            return;
        }
    }
}

// First, before any other has grown the heap.
BENCHMARK(BM_MemoryWith50ScriptsOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReaderOver50Scripts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWindowShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open50ScriptsAndShowTheTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueToAll50AndUndo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueToAllAndSave50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyCommandTo50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Earlier versions are kept in the test data folder, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

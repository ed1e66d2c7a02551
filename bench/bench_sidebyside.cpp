// Every character's settings side by side, with 50 characters' scripts of about 40 KB (the
// players' long script, each with its own values): the table built from their texts beside
// reading the same texts once with the reader of every assignment; `orvandel set` of one value
// over the 50 files (read, the step applied, each written and its earlier version kept) beside
// `orvandel apply` of the same change to 50 copies; and the table's memory beside the size of
// the scripts' text.
#include "app/applycommand.h"
#include "app/setcommand.h"
#include "catalog/charactertable.h"
#include "text/assignmentreader.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

using namespace orv;

namespace {

constexpr int kCharacters = 50;

QByteArray sampleBytes() {
    QFile sample(QStringLiteral(ORVANDEL_FIXTURES "/player-long.js"));
    if (!sample.open(QIODevice::ReadOnly))
        qFatal("cannot read the players' long script");
    return sample.readAll();
}

// The characters' scripts: the long script with a few values of each one's own.
QList<QByteArray> characterBytes() {
    const QByteArray sample = sampleBytes();
    QList<QByteArray> scripts;
    for (int i = 0; i < kCharacters; ++i) {
        QByteArray script = sample;
        script.replace("Config.HealHP        = 90;",
                       "Config.HealHP        = " + QByteArray::number(40 + i) + ";");
        if (i % 3 == 0)
            script.replace("Scripts.Baal\t= false;", "Scripts.Baal\t= true;");
        script.append("\r\nConfig.Leader = \"leader-" + QByteArray::number(i % 4) + "\";\r\n");
        scripts.append(script);
    }
    return scripts;
}

QStringList characterTexts() {
    QStringList texts;
    for (const QByteArray& bytes : characterBytes())
        texts << QString::fromUtf8(bytes);
    return texts;
}

void BM_ReaderOf50Scripts(benchmark::State& state) {
    const QStringList texts = characterTexts();
    for (auto _ : state)
        for (const QString& text : texts)
            benchmark::DoNotOptimize(readAssignments(text).size());
}

void BM_TableOf50Scripts(benchmark::State& state) {
    const QStringList texts = characterTexts();
    for (auto _ : state) {
        const CharacterTable table(texts);
        benchmark::DoNotOptimize(table.rowCount());
    }
}

// The bytes in use on the heap (every arena, and the blocks given their own mapping).
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The table's memory with the scripts' texts held only by it, beside their text as read from
// the files (bytes) and as held in memory (UTF-16).
void BM_TableMemory(benchmark::State& state) {
    const QList<QByteArray> files = characterBytes();
    double fileBytes = 0;
    for (const QByteArray& bytes : files)
        fileBytes += double(bytes.size());
    double heldBytes = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        {
            QStringList texts;
            for (const QByteArray& bytes : files)
                texts << QString::fromUtf8(bytes);
            const CharacterTable table(texts);
            texts.clear();
            heldBytes = double(heapInUse() - before);
            benchmark::DoNotOptimize(table.rowCount());
        }
    }
    state.counters["file_bytes"] = fileBytes;
    state.counters["table_bytes"] = heldBytes;
    state.counters["per_file_byte"] = heldBytes / fileBytes;
    // A QString holds two bytes per character of these (ASCII and Hangul) scripts.
    state.counters["per_text_byte"] = heldBytes / (2 * fileBytes);
}

// 50 scripts in a folder of their own, written afresh before each run of the command.
class Characters {
public:
    Characters() : m_bytes(characterBytes()) {
        for (int i = 0; i < kCharacters; ++i)
            m_paths << m_dir.filePath(QStringLiteral("char%1.js").arg(i, 2, 10, QLatin1Char('0')));
    }
    void reset() const {
        for (int i = 0; i < kCharacters; ++i) {
            QFile file(m_paths[i]);
            if (!file.open(QIODevice::WriteOnly) || file.write(m_bytes[i]) != m_bytes[i].size())
                qFatal("cannot write a character's script");
        }
    }
    const QStringList& paths() const { return m_paths; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    const QByteArray& bytes(int i) const { return m_bytes[i]; }

private:
    QTemporaryDir m_dir;
    QList<QByteArray> m_bytes;
    QStringList m_paths;
};

void runCommand(benchmark::State& state, const Characters& characters, const QStringList& arguments,
                int (*command)(const QStringList&, QTextStream&, QTextStream&)) {
    for (auto _ : state) {
        state.PauseTiming();
        characters.reset();
        QString said;
        QTextStream out(&said);
        QTextStream err(&said);
        state.ResumeTiming();
        if (command(arguments, out, err) != 0)
            state.SkipWithError("the command failed");
        benchmark::DoNotOptimize(said.size());
    }
}

// `orvandel apply` of the change of one value (UseMP 30 to 45) to the 50 scripts.
void BM_ApplyTo50Copies(benchmark::State& state) {
    const Characters characters;
    const QString original = characters.filePath(QStringLiteral("original.txt"));
    const QString edited = characters.filePath(QStringLiteral("edited.txt"));
    QFile out(original);
    QFile outEdited(edited);
    if (!out.open(QIODevice::WriteOnly) || !outEdited.open(QIODevice::WriteOnly))
        qFatal("cannot write the original and edited scripts");
    out.write(characters.bytes(0));
    outEdited.write(
        QByteArray(characters.bytes(0)).replace("Config.UseMP = 30 ;", "Config.UseMP = 45 ;"));
    out.close();
    outEdited.close();
    runCommand(state, characters,
               QStringList{QStringLiteral("orvandel"), QStringLiteral("apply"), original, edited} +
                   characters.paths(),
               &runApply);
}

// `orvandel set Config.UseMP 45` over the same 50 scripts.
void BM_SetIn50Scripts(benchmark::State& state) {
    const Characters characters;
    runCommand(state, characters,
               QStringList{QStringLiteral("orvandel"), QStringLiteral("set"),
                           QStringLiteral("Config.UseMP"), QStringLiteral("45")} +
                   characters.paths(),
               &runSet);
}

} // namespace

// The memory first: the CSV report's header names only the counters of the first benchmark.
BENCHMARK(BM_TableMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderOf50Scripts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableOf50Scripts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyTo50Copies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetIn50Scripts)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Earlier versions go to a data folder of the run's own, not the user's.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvandel"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

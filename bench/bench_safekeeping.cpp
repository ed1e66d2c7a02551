// What keeping a script safe costs on a 40 KiB script: an earlier version kept before a save,
// and the unsaved work written to the recovery file after an edit, each beside a plain scan of
// the same text. Both write to disk and wait for it (they sync), so wall-clock time is shown.
#include "document/recoveryfile.h"
#include "document/versionstore.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace orv;

namespace {

QByteArray script40KiB(char variant) {
    QByteArray line = "\tConfig.HealHP = 50; // heal at this much life\r\n";
    QByteArray text;
    while (text.size() < 40 * 1024)
        text += line;
    text[0] = variant;
    return text;
}

void BM_PlainScan(benchmark::State& state) {
    const QString text = QString::fromLatin1(script40KiB('/'));
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(QStringLiteral("Scripts.Baal = maybe;")));
}
BENCHMARK(BM_PlainScan)->UseRealTime();

void BM_KeepVersion(benchmark::State& state) {
    QTemporaryDir data;
    const VersionStore store(data.path());
    // Two texts in turn, so that each one is kept (the same as the newest is not).
    const QByteArray texts[2] = {script40KiB('/'), script40KiB(' ')};
    const QString script = data.filePath(QStringLiteral("char.js"));
    int turn = 0;
    QString error;
    for (auto _ : state) {
        if (!store.keep(script, texts[turn ^= 1], &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_KeepVersion)->UseRealTime();

void BM_RecoveryWrite(benchmark::State& state) {
    QTemporaryDir data;
    RecoveryFile recovery(data.path());
    const QByteArray bytes = script40KiB('/');
    const RecoveryFile::Content content{QStringLiteral("/scripts/char.js"), bytes,
                                        QString::fromLatin1(bytes)};
    QString error;
    for (auto _ : state) {
        if (!recovery.write(content, &error))
            state.SkipWithError(qPrintable(error));
    }
    recovery.remove();
}
BENCHMARK(BM_RecoveryWrite)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

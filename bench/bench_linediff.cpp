// The line difference of two 1 MiB scripts that differ in 50 lines, beside a plain scan of
// the same two texts: what the changes view costs on a large script.
#include "text/linediff.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>

#include <map>

using namespace orv;

namespace {

const QString crlf = QStringLiteral("\r\n");

// The stock character script repeated up to the wanted size (in memory, as the other
// benchmarks count it): real lines, many of them occurring again and again.
QStringList stockLines(qsizetype bytes) {
    QFile stock(QStringLiteral(ORVANDEL_FIXTURES "/character-stock.js"));
    if (!stock.open(QIODevice::ReadOnly))
        qFatal("cannot read the stock character script");
    const QStringList block = QString::fromUtf8(stock.readAll()).split(crlf);
    QStringList lines;
    qsizetype size = 0;
    while (size * 2 < bytes) {
        for (const QString& line : block)
            size += line.size() + 2;
        lines += block;
    }
    return lines;
}

// 50 lines spread evenly over the script: every fifth removed, every fifth a new line put
// before it, the rest edited.
QStringList edited(QStringList lines) {
    const qsizetype step = lines.size() / 50;
    for (int k = 49; k >= 0; --k) {
        const qsizetype i = k * step + step / 2;
        switch (k % 5) {
        case 0:
            lines.removeAt(i);
            break;
        case 1:
            lines.insert(i, QStringLiteral("\tConfig.Recipes.push([Recipe.Token]); // %1").arg(k));
            break;
        default:
            lines[i] += QStringLiteral(" // %1").arg(k);
        }
    }
    return lines;
}

struct Scripts {
    QString before;
    QString after;
};

const Scripts& scripts(int64_t bytes) {
    static std::map<int64_t, Scripts> made;
    auto it = made.find(bytes);
    if (it == made.end()) {
        const QStringList lines = stockLines(bytes);
        it = made.emplace(bytes, Scripts{lines.join(crlf), edited(lines).join(crlf)}).first;
    }
    return it->second;
}

void setBytes(benchmark::State& state, const Scripts& s) {
    state.SetBytesProcessed(int64_t(state.iterations()) * (s.before.size() + s.after.size()) * 2);
}

// The floor: one indexOf through each of the two texts.
void BM_PlainScanTwoScripts(benchmark::State& state) {
    const Scripts& s = scripts(state.range(0));
    const QString absent = QStringLiteral("Scripts.Baal = maybe;");
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.before.indexOf(absent));
        benchmark::DoNotOptimize(s.after.indexOf(absent));
    }
    setBytes(state, s);
}

void BM_LineDiff(benchmark::State& state) {
    const Scripts& s = scripts(state.range(0));
    const QList<DiffHunk> hunks = lineDiff(s.before, s.after);
    qsizetype changed = 0;
    for (const DiffHunk& hunk : hunks)
        for (const DiffLine& line : hunk.lines)
            changed += line.kind != DiffLine::Kind::Context;
    // 30 edited lines are a removal and an addition each, 10 removed, 10 added.
    if (changed != 80) {
        state.SkipWithError("the difference is not the 50 edited lines");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(lineDiff(s.before, s.after));
    setBytes(state, s);
}

} // namespace

BENCHMARK(BM_PlainScanTwoScripts)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineDiff)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

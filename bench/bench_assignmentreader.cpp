// The reading of every assignment of a script beside a plain scan of the same text: the reader
// goes over the whole script once, so a plain QString::indexOf over it is the floor to compare
// with.
#include "text/assignmentreader.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>

#include <array>

using namespace orv;

namespace {

QString sampleScript() {
    QFile file(QStringLiteral(ORVANDEL_FIXTURES "/sample-character.js"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the sample character script");
    return QString::fromUtf8(file.readAll());
}

// The sample character script (headings, end-of-line comments, lists, pushes, commented-out lines,
// a value over several lines) repeated up to the wanted size, as the other benchmarks count it.
struct Script {
    QString text;
    size_t assignments = 0; // how many the reader must find
};

Script makeScript(qsizetype bytes) {
    const QString sample = sampleScript();
    Script script;
    script.text.reserve(bytes + sample.size());
    int copies = 0;
    while (script.text.size() * 2 < bytes) {
        script.text += sample;
        ++copies;
    }
    script.assignments = readAssignments(sample).size() * size_t(copies);
    return script;
}

// Every script is read once before anything is measured, which checks that the reader finds
// each copy's assignments and leaves the C library's heap as in an editor that has been running
// a while: glibc raises its thresholds for giving memory back to the system once a large block
// has been freed, and before that every run would pay for fresh pages (about 25 us each on the
// virtual machines here) rather than for the reading.
const Script& script(int64_t size) {
    static const std::array<Script, 3> scripts = [] {
        std::array<Script, 3> made = {makeScript(64 * 1024), makeScript(1024 * 1024),
                                      makeScript(16 * 1024 * 1024)};
        for (const Script& s : made) {
            if (readAssignments(s.text).size() != s.assignments)
                qFatal("the reader did not find every assignment of the generated script");
        }
        return made;
    }();
    return scripts[size <= 64 * 1024 ? 0 : size <= 1024 * 1024 ? 1 : 2];
}

void setBytes(benchmark::State& state, const QString& text) {
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}

void BM_PlainScan(benchmark::State& state) {
    const QString& text = script(state.range(0)).text;
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(QStringLiteral("Scripts.Baal = null;")));
    setBytes(state, text);
}

void BM_ReadAssignments(benchmark::State& state) {
    const Script& s = script(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(readAssignments(s.text));
    setBytes(state, s.text);
}

} // namespace

#define SIZES Arg(64 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_PlainScan)->SIZES;
BENCHMARK(BM_ReadAssignments)->SIZES;

BENCHMARK_MAIN();

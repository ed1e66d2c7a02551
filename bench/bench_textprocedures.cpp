// The text procedures beside a plain scan of the same text: every toggle, cut and write-back
// reads the whole script, so a plain QString::indexOf over it is the floor to compare with.
#include "text/scriptreader.h"
#include "text/textprocedures.h"

#include <benchmark/benchmark.h>

#include <QString>

using namespace orv;

namespace {

// A settings window's keys: 42 value fields and 13 switches (a presence test of each true
// line), as many as the character window reads.
constexpr int kWindowValues = 42;
constexpr int kWindowSwitches = 13;

// The window's lines as they stand in the script: every value set, every switch off.
QString windowLines() {
    QString lines;
    for (int i = 0; i < kWindowValues; ++i)
        lines += QStringLiteral("\tConfig.Setting%1 = %2; // value %1\r\n").arg(i).arg(i * 7);
    for (int i = 0; i < kWindowSwitches; ++i)
        lines += QStringLiteral("\tScripts.Area%1 = false;\r\n").arg(i);
    return lines;
}

ScriptReader windowReader() {
    std::vector<ValueKey> values;
    values.reserve(kWindowValues);
    for (int i = 0; i < kWindowValues; ++i)
        values.push_back({QStringLiteral("Config.Setting%1 = ").arg(i), QStringLiteral(";")});
    std::vector<QString> presence;
    presence.reserve(kWindowSwitches);
    for (int i = 0; i < kWindowSwitches; ++i)
        presence.push_back(QStringLiteral("Scripts.Area%1 = true;").arg(i));
    return ScriptReader(std::move(values), std::move(presence));
}

// A script in the bot's stock layout, repeated up to the wanted size, with the lines the
// benchmarks look for near its end so every search runs over the whole text.
QString makeScript(qsizetype bytes) {
    const QString block =
        QStringLiteral("\t// Boss and area runs\r\n"
                       "\tScripts.Corpsefire = false;\r\n"
                       "\tScripts.Mausoleum = false;\r\n"
                       "\tConfig.UseMercHP = 75; // mercenary potion threshold\r\n"
                       "\t/* Config.Recipes.push([Recipe.Gem, \"Flawless Amethyst\"]); */\r\n"
                       "\tConfig.PickitFiles.push(\"kolton.nip\");\r\n");
    QString text;
    text.reserve(bytes + 256);
    while (text.size() * 2 < bytes)
        text += block;
    text += windowLines();
    text += QStringLiteral("\tScripts.Baal = false;\r\n\tConfig.HealHP = 50;\r\n"
                           "\t//newcubing\r\n"
                           "\tConfig.Recipes.push([Recipe.Rune, \"PulRune\"]);\r\n"
                           "\tConfig.Recipes.push([Recipe.Token]);\r\n"
                           "\t/* Runeword */\r\n");
    return text;
}

const QString& script(int64_t size) {
    static QString s64 = makeScript(64 * 1024);
    static QString s1m = makeScript(1024 * 1024);
    static QString s16m = makeScript(16 * 1024 * 1024);
    return size <= 64 * 1024 ? s64 : size <= 1024 * 1024 ? s1m : s16m;
}

void setBytes(benchmark::State& state, const QString& text) {
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}

void BM_PlainScan(benchmark::State& state) {
    const QString& text = script(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(QStringLiteral("Scripts.Baal = true;")));
    setBytes(state, text);
}

void BM_PresenceTest(benchmark::State& state) {
    const QString& text = script(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(contains(text, QStringLiteral("Scripts.Baal = true;")));
    setBytes(state, text);
}

void BM_SwitchToggle(benchmark::State& state) {
    const QString& text = script(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(toggleSwitch(text, false, QStringLiteral("Scripts.Baal = false;"),
                                              QStringLiteral("Scripts.Baal = true;")));
    setBytes(state, text);
}

void BM_ValueCut(benchmark::State& state) {
    const QString& text = script(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            cutValue(text, QStringLiteral("Config.HealHP = "), QStringLiteral(";")));
    setBytes(state, text);
}

void BM_ValueWriteBack(benchmark::State& state) {
    const QString& text = script(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(writeBackValue(text, QStringLiteral("Config.HealHP = "),
                                                QStringLiteral("50"), QStringLiteral("55"),
                                                QStringLiteral(";")));
    setBytes(state, text);
}

void BM_MarkerInsertion(benchmark::State& state) {
    const QString& text = script(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            insertBelowMarker(text, QStringLiteral("\t//newcubing"),
                              QStringLiteral("\tConfig.Recipes.push([Recipe.Gem]);")));
    setBytes(state, text);
}

void BM_SectionLines(benchmark::State& state) {
    const QString& text = script(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            sectionLines(text, QStringLiteral("//newcubing"), QStringLiteral("\t/* Runeword")));
    setBytes(state, text);
}

void BM_WholeLineRemoval(benchmark::State& state) {
    const QString& text = script(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            removeWholeLines(text, QStringLiteral("\tConfig.Recipes.push([Recipe.Token]);")));
    setBytes(state, text);
}

// A window's whole fill: every value and switch it shows, read in one pass.
void BM_OnePassFill(benchmark::State& state) {
    const QString& text = script(state.range(0));
    const ScriptReader reader = windowReader();
    if (reader.read(text).values.back() != QStringLiteral("287")) {
        state.SkipWithError("the window's last value was not read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(text));
    setBytes(state, text);
}

} // namespace

#define SIZES Arg(64 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_PlainScan)->SIZES;
BENCHMARK(BM_PresenceTest)->SIZES;
BENCHMARK(BM_SwitchToggle)->SIZES;
BENCHMARK(BM_ValueCut)->SIZES;
BENCHMARK(BM_ValueWriteBack)->SIZES;
BENCHMARK(BM_MarkerInsertion)->SIZES;
BENCHMARK(BM_SectionLines)->SIZES;
BENCHMARK(BM_WholeLineRemoval)->SIZES;
BENCHMARK(BM_OnePassFill)->SIZES;

BENCHMARK_MAIN();

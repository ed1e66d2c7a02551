// Applying recorded steps to many scripts, preview difference included, beside one plain scan
// of the same bytes: 20 steps on 50 scripts of about 40 KB each.
#include "text/applysteps.h"
#include "text/linediff.h"
#include "text/textcodec.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>

#include <algorithm>

namespace {

constexpr int kScripts = 50;
constexpr qsizetype kScriptSize = 40 * 1024;

// Fifty stock character scripts grown to 40 KB with comment lines, each holding its own
// values so that the steps meet different text in each.
const QList<QString>& scripts() {
    // The lambda runs once, on the first call, and every later call returns the same list, so
    // building the scripts is never timed.
    static const QList<QString> all = [] {
        QFile file(QStringLiteral(ORVANDEL_FIXTURES "/character-stock.js"));
        file.open(QIODevice::ReadOnly);
        const QString stock = orv::decodeTextFile(file.readAll()).text;
        QList<QString> list;
        for (int i = 0; i < kScripts; ++i) {
            // Each script gets a copy of the stock text with its own HealHP value (script 7 holds
            // "Config.HealHP = 7;"), so the steps meet different text in each script.
            QString text = QString(stock).replace(QStringLiteral("Config.HealHP = 50;"),
                                                  QStringLiteral("Config.HealHP = %1;").arg(i));
            int line = 0;
            // Note lines are added until the script reaches at least kScriptSize characters, so
            // each script can overshoot by up to one note line.
            while (text.size() < kScriptSize)
                text += QStringLiteral("\t// note %1 of script %2: kept as it is\r\n")
                            .arg(line++)
                            .arg(i);
            list.append(text);
        }
        return list;
    }();
    return all;
}

QList<orv::EditStep> twentySteps() {
    using orv::EditStep;
    QList<EditStep> steps;
    // Ten keys make ten value steps, each with the same values.
    const char* keys[] = {
        "Config.HealHP = ",         "Config.HealMP = ",    "Config.LifeChicken = ",
        "Config.ManaChicken = ",    "Config.UseHP = ",     "Config.UseMP = ",
        "Config.UseRejuvHP = ",     "Config.UseMercHP = ", "Config.StashGold = ",
        "Config.GambleGoldStart = "};
    for (const char* key : keys)
        steps.append(EditStep::valueStep(QString::fromUtf8(key), QStringLiteral(";"),
                                         QStringLiteral("1"), QStringLiteral("77")));
    const char* runs[] = {"Pit", "Mephisto", "Diablo", "Baal", "Cows", "Andariel"};
    // Alternates across the six runs: Pit, Diablo and Cows get true, while Mephisto, Baal and
    // Andariel get false. With ten value steps, six switches, one gamble switch and three list
    // steps, the total is 20.
    bool on = true;
    for (const char* run : runs) {
        const QString line = QStringLiteral("Scripts.") + QString::fromUtf8(run);
        steps.append(EditStep::switchStep(QString::fromUtf8(run),
                                          line + QStringLiteral(" = false;"),
                                          line + QStringLiteral(" = true;"), on));
        on = !on;
    }
    steps.append(EditStep::switchStep(QStringLiteral("gamble"),
                                      QStringLiteral("Config.Gamble = false;"),
                                      QStringLiteral("Config.Gamble = true;"), false));
    steps.append(EditStep::listLineAdded(QStringLiteral("cubing"), QStringLiteral("//newcubing"),
                                         QStringLiteral("Config.Recipes.push([Recipe.Token]);")));
    steps.append(EditStep::listLineAdded(
        QStringLiteral("runeword"), QStringLiteral("//newruneword"),
        QStringLiteral("Config.Runewords.push([Runeword.Insight, \"Thresher\"]);")));
    steps.append(EditStep::listLineRemoved(QStringLiteral("gamble"),
                                           QStringLiteral("\tConfig.GambleItems.push(\"Ring\");")));
    return steps;
}

// The names "cubing" and "runeword" and their markers match those used by the listLineAdded steps
// above.
orv::KnownSettings lists() {
    orv::KnownSettings known;
    known.addList({QStringLiteral("cubing"), QStringLiteral("//newcubing"),
                   QStringLiteral("\t/* Runeword"), QStringLiteral("Config.Recipes.push"),
                   QStringLiteral("]);")});
    known.addList({QStringLiteral("runeword"), QStringLiteral("//newruneword"),
                   QStringLiteral("\t// Public game options"),
                   QStringLiteral("Config.Runewords.push"), QStringLiteral("]);")});
    return known;
}

// What the window does for its targets: the steps applied to each, and each preview difference.
void ApplyTwentyStepsToFiftyScripts(benchmark::State& state) {
    // Scripts, steps and lists are built before the loop, so only the applying and the difference
    // are timed.
    const QList<QString>& texts = scripts();
    const QList<orv::EditStep> steps = twentySteps();
    const orv::KnownSettings known = lists();
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString& text : texts) {
            const orv::ApplyResult result = orv::applySteps(text, steps, known);
            // The summed size of the difference text feeds DoNotOptimize, so neither the apply nor
            // the diff can be dropped.
            total += orv::unifiedDiffText(orv::lineDiff(text, result.text)).size();
        }
        benchmark::DoNotOptimize(total);
    }
    // The count uses the nominal size at two bytes per UTF-16 character, not each script's actual
    // length. One iteration counts 50 × 40960 × 2 = 4,096,000 bytes.
    state.SetBytesProcessed(state.iterations() * kScripts * kScriptSize * 2);
}
BENCHMARK(ApplyTwentyStepsToFiftyScripts)->Unit(benchmark::kMillisecond);

// The floor: one pass over the same characters looking for one that is not there.
void PlainScanOfFiftyScripts(benchmark::State& state) {
    const QList<QString>& texts = scripts();
    for (auto _ : state) {
        qsizetype found = 0;
        for (const QString& text : texts)
            found += text.indexOf(QChar(u'\x1f'));
        benchmark::DoNotOptimize(found);
    }
    // This is the same byte count as the apply benchmark, so the two throughput figures compare
    // directly.
    state.SetBytesProcessed(state.iterations() * kScripts * kScriptSize * 2);
}
BENCHMARK(PlainScanOfFiftyScripts)->Unit(benchmark::kMillisecond);

} // namespace

// The main function is supplied by the macro, so no Qt application object is created in this file.
BENCHMARK_MAIN();

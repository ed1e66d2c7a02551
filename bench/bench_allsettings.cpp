// The table of every setting beside a plain scan of the same text: opening the window on a
// 40 KiB character script (reading every assignment, building the table, showing it), and
// filtering a script of 10,000 settings as one keystroke does.
#include "bench/silentservices.h"
#include "dialogs/allsettings/allsettingsdialog.h"
#include "dialogs/allsettings/allsettingsmodel.h"
#include "document/scriptdocument.h"
#include "platform/services.h"
#include "text/knownsettings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>

using namespace orv;
using orv::bench::SilentServices;

namespace {

// The sample character script, repeated up to about bytes bytes (each copy its own section).
QString scriptOf(qsizetype bytes) {
    QFile sample(QStringLiteral(ORVANDEL_FIXTURES "/sample-character.js"));
    if (!sample.open(QIODevice::ReadOnly))
        qFatal("cannot read the sample script");
    const QString one = QString::fromUtf8(sample.readAll());
    QString text = one;
    while (text.size() * 2 < bytes)
        text += one;
    return text;
}

void plainScan(benchmark::State& state, const QString& text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(QStringLiteral("Scripts.Baal = maybe;")));
}

void BM_PlainScan(benchmark::State& state) {
    plainScan(state, scriptOf(state.range(0)));
}

// The menu command the first time: the window made, shown with every setting, discarded.
void BM_AllSettingsOpen(benchmark::State& state) {
    SilentServices services;
    ScriptDocument document;
    document.loadBytes(QStringLiteral("char.js"), scriptOf(state.range(0)).toUtf8());
    const KnownSettings known;
    for (auto _ : state) {
        AllSettingsDialog window(document, services, known);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.model()->rowCount());
    }
}

// One keystroke in the search box over 10,000 settings (and the table shown again).
void BM_AllSettingsFilter(benchmark::State& state) {
    SilentServices services;
    ScriptDocument document;
    QString text;
    for (int i = 0; i < 10000; ++i)
        text +=
            QStringLiteral("\tConfig.Setting%1 = %2; // setting number %1\r\n").arg(i).arg(i % 7);
    document.loadBytes(QStringLiteral("char.js"), text.toUtf8());
    const KnownSettings known;
    AllSettingsDialog window(document, services, known);
    window.show();
    QApplication::processEvents();
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("search"));
    bool longer = false;
    for (auto _ : state) {
        search->setText(longer ? QStringLiteral("setting 12") : QStringLiteral("setting 1"));
        longer = !longer;
        QApplication::processEvents();
    }
    if (window.model()->totalCount() != 10000)
        state.SkipWithError("the script did not read as 10,000 settings");
}

} // namespace

// 40 KiB: the size of a player's character script; the filter's script is about 0.9 MiB.
BENCHMARK(BM_PlainScan)->Arg(40 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllSettingsOpen)->Arg(40 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainScan)->Arg(900 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllSettingsFilter)->Arg(900 * 1024)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false;qt.qpa.*.warning=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

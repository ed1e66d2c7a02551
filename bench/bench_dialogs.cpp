// Opening and filling the settings windows on 1 MiB scripts beside a plain scan of the same
// text: the character window fills 42 value fields and 13 switches, the class windows their
// switches and value columns, the mule window its profile's values and switches.
#include "bench/silentservices.h"
#include "dialogs/character/characterdialog.h"
#include "dialogs/classes/assassindialog.h"
#include "dialogs/classes/necromancerdialog.h"
#include "dialogs/classes/sorceressdialog.h"
#include "dialogs/mule/muledialog.h"
#include "document/scriptdocument.h"
#include "platform/services.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>

using namespace orv;
using orv::bench::SilentServices;

namespace {

// A stock script at the end of 1 MiB of lines no window looks for, so that every search runs
// through the whole text. The filler is the same for every stock script, so the scripts are of
// one size within a few hundred bytes and share one plain-scan figure.
QString oneMebibyteScript(const char* stockName) {
    QFile stock(QStringLiteral(ORVANDEL_FIXTURES "/") + QLatin1String(stockName));
    if (!stock.open(QIODevice::ReadOnly))
        qFatal("cannot read the stock script %s", stockName);
    QString tail = QString::fromUtf8(stock.readAll());
    tail.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tail.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QString block = QStringLiteral("\t// 사냥 경로 기록\r\n"
                                         "\tvar route = [\"Catacombs\", \"Tristram\"]; // 경로\r\n"
                                         "\t/* Recipe.Gem, \"Flawless Amethyst\" */\r\n");
    QString text;
    while ((text.size() + tail.size()) * 2 < 1024 * 1024)
        text += block;
    return text + tail;
}

struct Fixture {
    SilentServices services;
    ScriptDocument document;
    ScriptDocument classes;
    QString mule = oneMebibyteScript("mule-stock.js");
    Fixture() {
        document.setTextUnrecorded(oneMebibyteScript("character-stock.js"));
        classes.setTextUnrecorded(oneMebibyteScript("classes-stock.js"));
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_PlainScan1MiB(benchmark::State& state) {
    const QString text = fixture().document.plainText();
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(QStringLiteral("Scripts.Baal = maybe;")));
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}

// The menu command on a window already open: fill every field and switch again.
void BM_CharacterDialogFill(benchmark::State& state) {
    Fixture& f = fixture();
    CharacterDialog form(f.document, f.services);
    form.refreshFromScript();
    const auto* first = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    if (!first || first->text().isEmpty()) {
        state.SkipWithError("the stock script did not fill the window");
        return;
    }
    for (auto _ : state)
        form.refreshFromScript();
}

// The menu command the first time: create the window, show and fill it; then discard it.
void BM_CharacterDialogOpen(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        CharacterDialog form(f.document, f.services);
        form.bringForward();
        form.refreshFromScript();
        QCoreApplication::processEvents();
    }
}

// A class window cuts its values when it is created: create it, show it, discard it.
template <typename Window> void BM_ClassDialogOpen(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        Window form(f.classes, f.services);
        form.bringForward();
        QCoreApplication::processEvents();
    }
}

// The class window filled again on a window already open.
template <typename Window> void BM_ClassDialogFill(benchmark::State& state) {
    Fixture& f = fixture();
    Window form(f.classes, f.services);
    for (auto _ : state)
        form.refreshFromScript();
}

// The mule window filled from a loaded 1 MiB mule script.
void BM_MuleDialogFill(benchmark::State& state) {
    Fixture& f = fixture();
    MuleDialog form(f.document, f.services);
    form.muleDocument().setTextUnrecorded(f.mule);
    form.refreshFromScript();
    for (auto _ : state)
        form.refreshFromScript();
}

} // namespace

BENCHMARK(BM_PlainScan1MiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterDialogFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterDialogOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassDialogFill<NecromancerDialog>)
    ->Name("BM_NecromancerDialogFill")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassDialogFill<AssassinDialog>)
    ->Name("BM_AssassinDialogFill")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassDialogFill<SorceressDialog>)
    ->Name("BM_SorceressDialogFill")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MuleDialogFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassDialogOpen<NecromancerDialog>)
    ->Name("BM_NecromancerDialogOpen")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassDialogOpen<AssassinDialog>)
    ->Name("BM_AssassinDialogOpen")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassDialogOpen<SorceressDialog>)
    ->Name("BM_SorceressDialogOpen")
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns on every raise(); the figures are the output here.
    qputenv("QT_LOGGING_RULES", "default.warning=false;qt.qpa.*.warning=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/*
 * Declares the fixed table of settings windows and hands it out as a span. Each entry pairs an id,
 * an optional catalog topic and menu texts with a factory that builds the dialog. The class
 * windows, all settings and check have empty menu and item texts, so they get no menu item of
 * their own.
 */
#include "app/settingswindows.h"

#include "app/checkcommand.h"
#include "catalog/settingscatalog.h"
#include "dialogs/allsettings/allsettingsdialog.h"
#include "dialogs/character/characterdialog.h"
#include "dialogs/check/checkdialog.h"
#include "dialogs/classes/assassindialog.h"
#include "dialogs/classes/necromancerdialog.h"
#include "dialogs/classes/sorceressdialog.h"
#include "dialogs/cubing/cubingdialog.h"
#include "dialogs/hunting/huntingdialog.h"
#include "dialogs/mule/muledialog.h"
#include "dialogs/runewords/runeworddialog.h"

namespace orv {

namespace {

// Each instantiation gives a plain function that matches the make pointer's signature, for dialogs
// whose constructors take only the document and the services.
template <class Window> SettingsDialog* make(ScriptDocument& document, PlatformServices& services) {
    return new Window(document, services);
}

// The all-settings and check dialogs each need one more constructor argument, the known settings
// or the findings function, so each gets its own factory.
SettingsDialog* makeAllSettings(ScriptDocument& document, PlatformServices& services) {
    return new AllSettingsDialog(document, services, knownSettings());
}

SettingsDialog* makeCheck(ScriptDocument& document, PlatformServices& services) {
    return new CheckDialog(document, services, findingsOf);
}

// clang-format off
constexpr SettingsWindowKind kKinds[] = {
    {"hunting", SettingTopic::Hunting, ORV_TEXT("orv::MainWindow", "사냥터(&G)"),
     ORV_TEXT("orv::MainWindow", "사냥터설정"), make<HuntingDialog>, true},
    {"character", SettingTopic::Character, ORV_TEXT("orv::MainWindow", "캐릭터(&C)"),
     ORV_TEXT("orv::MainWindow", "캐릭터설정"), make<CharacterDialog>, true},
    {"necromancer", SettingTopic::ClassExtras, {}, {}, make<NecromancerDialog>, false},
    {"assassin", SettingTopic::ClassExtras, {}, {}, make<AssassinDialog>, false},
    {"sorceress", SettingTopic::ClassExtras, {}, {}, make<SorceressDialog>, false},
    {"cubing", SettingTopic::Cubing, ORV_TEXT("orv::MainWindow", "큐빙(&B)"),
     ORV_TEXT("orv::MainWindow", "큐빙설정"), make<CubingDialog>, true,
     ORV_TEXT("orv::MainWindow", "큐빙추가하기"),
     ORV_TEXT("orv::MainWindow", "큐빙추가 기능은 업데이트 예정입니다.")},
    {"runewords", SettingTopic::Runewords, ORV_TEXT("orv::MainWindow", "룬워드(&R)"),
     ORV_TEXT("orv::MainWindow", "룬워드설정"), make<RunewordDialog>, true,
     ORV_TEXT("orv::MainWindow", "룬워드추가하기"),
     ORV_TEXT("orv::MainWindow", "룬워드추가 기능은 업데이트 예정입니다.")},
    {"mule", SettingTopic::Mule, ORV_TEXT("orv::MainWindow", "창고지기(&S)"),
     ORV_TEXT("orv::MainWindow", "창고지기설정"), make<MuleDialog>, false},
    {"all settings", std::nullopt, {}, {}, makeAllSettings, true},
    {"check", std::nullopt, {}, {}, makeCheck, true},
};
// clang-format on

} // namespace

// The array has static storage, so the span stays valid for the program's whole lifetime.
std::span<const SettingsWindowKind> settingsWindowKinds() {
    return kKinds;
}

} // namespace orv

#include "dialogs/classes/necromancerdialog.h"

#include <array>

namespace orv {

namespace {

constexpr auto kNumber = ValueField::Entry::Number;

// clang-format off
constexpr ClassFrame kFrame = {
    .window = {.name = "Form4",
               .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "네크로맨서 전용 스크립트설정"),
               .clientWidth = 3360, .clientHeight = 5580},
    .frame = {.name = "Frame2",
              .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "특수 캐릭터 전용 스크립트 설정"),
              .left = 120, .top = 120, .width = 3135, .height = 5415},
    .heading = {.name = "Label4",
                .text = QT_TRANSLATE_NOOP("orv::ClassDialog", "네크로맨서 전용 스크립트"),
                .left = 600, .top = 360},
};

constexpr std::array<ClassSwitch, 1> kSwitches = {{
    {.box = "Check2", .setting = "Config.Dodge", .top = 720},
}};

// Only the number of characters is checked: the boss and monster curse share the length of
// three, each with its own notice, and "100이 최대치입니다." lets any three characters pass.
// Curses and corpse explosion are skill numbers (0 for none), the rest counts and percents;
// a golem is also named ("Clay") and a summon count may be "max", so those take any text.
constexpr std::array<ClassField, 11> kFields = {{
    {.box = "Text3", .setting = "Config.DodgeRange", .label = "Label5",
     .top = 1080, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.box = "Text4", .setting = "Config.DodgeHP", .label = "Label6",
     .top = 1440, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.box = "Text5", .setting = "Config.Curse[0]", .label = "Label7",
     .top = 1920, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.box = "Text6", .setting = "Config.Curse[1]", .label = "Label8",
     .top = 2280, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.box = "Text7", .setting = "Config.ExplodeCorpses", .label = "Label9",
     .top = 2760, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.box = "Text8", .setting = "Config.Golem", .label = "Label10",
     .top = 3120, .width = 855, .labelLeft = 1200},
    {.box = "Text9", .setting = "Config.Skeletons", .label = "Label11",
     .top = 3480, .width = 855, .labelLeft = 1200},
    {.box = "Text10", .setting = "Config.SkeletonMages", .label = "Label12",
     .top = 3840, .width = 855, .labelLeft = 1200},
    {.box = "Text11", .setting = "Config.Revives", .label = "Label13",
     .top = 4200, .width = 855, .labelLeft = 1200},
    {.box = "Text12", .setting = "Config.PoisonNovaDelay", .label = "Label14",
     .top = 4560, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.box = "Text13", .setting = "Config.IronGolemChicken", .label = "Label15",
     .top = 4920, .width = 855, .labelLeft = 1200, .entry = kNumber},
}};
// clang-format on

} // namespace

NecromancerDialog::NecromancerDialog(ScriptDocument& document, PlatformServices& services)
    : ClassDialog(document, services, kFrame, kSwitches, kFields) {}

} // namespace orv

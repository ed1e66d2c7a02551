/*
 * Lays out SorceressDialog as constant tables: window, frame and heading geometry with
 * translatable captions, one dodge switch and two numeric dodge fields, all handed to the
 * ClassDialog constructor.
 */
#include "dialogs/classes/sorceressdialog.h"

#include <array>

namespace orv {

namespace {

// Entry kind for boxes that take digits only.
constexpr auto kNumber = ValueField::Entry::Number;

// clang-format off
constexpr ClassFrame kFrame = {
    .window = {.name = "Form6",
               .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "소서리스 전용 스크립트설정"),
               .clientWidth = 4065, .clientHeight = 2115},
    .frame = {.name = "Frame1",
              .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "특수 캐릭터 전용 스크립트 설정"),
              .left = 120, .top = 120, .width = 3855, .height = 1935},
    .heading = {.name = "Label1",
                .text = QT_TRANSLATE_NOOP("orv::ClassDialog", "소서리스 전용 스크립트"),
                .left = 960, .top = 360},
};

// One switch, Check1, bound to Config.Dodge just below the heading.
constexpr std::array<ClassSwitch, 1> kSwitches = {{
    {.box = "Check1", .setting = "Config.Dodge", .top = 720},
}};

// Rows step down by 360 from the switch: 720, then 1080, then 1440.
constexpr std::array<ClassField, 2> kFields = {{
    {.box = "Text1", .setting = "Config.DodgeRange", .label = "Label2",
     .top = 1080, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.box = "Text2", .setting = "Config.DodgeHP", .label = "Label3",
     .top = 1440, .width = 855, .labelLeft = 1200, .entry = kNumber},
}};
// clang-format on

} // namespace

// The tables have static storage, so they last for the whole program.
SorceressDialog::SorceressDialog(ScriptDocument& document, PlatformServices& services)
    : ClassDialog(document, services, kFrame, kSwitches, kFields) {}

} // namespace orv

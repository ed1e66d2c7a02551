#include "dialogs/classes/sorceressdialog.h"
#include "dialogs/common/rowsettings.h"

#include <array>

namespace orv {

namespace {

// clang-format off
constexpr ClassFrame kFrame = {
    "Form6", "소서리스 전용 스크립트설정", 4065, 2115,
    "Frame1", "특수 캐릭터 전용 스크립트 설정", 120, 120, 3855, 1935,
    "Label1", "소서리스 전용 스크립트", 960, 360};

constexpr std::array<ClassSwitch, 1> kSwitches = {{
    {{"Check1", "닷지", "Config.Dodge = false;", "Config.Dodge = true;"}, 720},
}};

constexpr std::array<ClassField, 2> kFields = {{
    {{"Text1", "Config.DodgeRange = ", ";", 2, "99가 최대치입니다."},
     "Label2", "몬스터와의 거리",    1080, 855, 1200},
    {{"Text2", "Config.DodgeHP = ",    ";", 3, "100이 최대치입니다."},
     "Label3", "보다 적을경우 회피", 1440, 855, 1200},
}};
// clang-format on

} // namespace

SorceressDialog::SorceressDialog(ScriptDocument& document, PlatformServices& services)
    : ClassDialog(document, services, kFrame, kSwitches, kFields) {}

void addSorceressSettings(KnownSettings& known) {
    for (const ClassSwitch& entry : kSwitches)
        addSwitchRow(known, entry.row);
    for (const ClassField& field : kFields)
        addFieldRow(known, field.row);
}

} // namespace orv

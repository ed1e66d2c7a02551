#include "dialogs/classes/assassindialog.h"
#include "dialogs/common/rowsettings.h"

#include <array>

namespace orv {

namespace {

// clang-format off
constexpr ClassFrame kFrame = {
    "Form5", "어쌔신 전용 스크립트설정", 5025, 3195,
    "Frame3", "특수 캐릭터 전용 스크립트 설정", 120, 120, 4815, 3015,
    "Label16", "어쌔신 전용 스크립트", 1320, 360};

constexpr std::array<ClassSwitch, 2> kSwitches = {{
    {{"Check3", "닷지",      "Config.Dodge = false;",    "Config.Dodge = true;"},    720},
    {{"Check4", "트랩 사용", "Config.UseTraps = false;", "Config.UseTraps = true;"}, 1920},
}};

// A trap list is the text between the key's bracket and "];", edited as a whole and taken at
// any length.
constexpr std::array<ClassField, 4> kFields = {{
    {{"Text14", "Config.DodgeRange = ", ";", 2, "99가 최대치입니다."},
     "Label17", "몬스터와의 거리",              1080, 855,  1200},
    {{"Text15", "Config.DodgeHP = ",    ";", 3, "100이 최대치입니다."},
     "Label18", "보다 적을경우 회피",           1440, 855,  1200},
    {{"Text16", "Config.Traps = [",      "];"},
     "Label19", "액트보스 제외 모든 함정스킬",  2210, 2055, 2400},
    {{"Text17", "Config.BossTraps = [",  "];"},
     "Label20", "액트보스 시전 함정스킬",       2570, 2055, 2400},
}};
// clang-format on

} // namespace

AssassinDialog::AssassinDialog(ScriptDocument& document, PlatformServices& services)
    : ClassDialog(document, services, kFrame, kSwitches, kFields) {}

void addAssassinSettings(KnownSettings& known) {
    for (const ClassSwitch& entry : kSwitches)
        addSwitchRow(known, entry.row);
    for (const ClassField& field : kFields)
        addFieldRow(known, field.row);
}

} // namespace orv

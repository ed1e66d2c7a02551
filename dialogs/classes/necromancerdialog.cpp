#include "dialogs/classes/necromancerdialog.h"
#include "dialogs/common/rowsettings.h"

#include <array>

namespace orv {

namespace {

// clang-format off
constexpr ClassFrame kFrame = {
    "Form4", "네크로맨서 전용 스크립트설정", 3360, 5580,
    "Frame2", "특수 캐릭터 전용 스크립트 설정", 120, 120, 3135, 5415,
    "Label4", "네크로맨서 전용 스크립트", 600, 360};

constexpr std::array<ClassSwitch, 1> kSwitches = {{
    {{"Check2", "닷지", "Config.Dodge = false;", "Config.Dodge = true;"}, 720},
}};

// Only the number of characters is checked: the boss and monster curse share the length of
// three, each with its own notice, and "100이 최대치입니다." lets any three characters pass.
constexpr std::array<ClassField, 11> kFields = {{
    {{"Text3",  "Config.DodgeRange = ",      ";", 2, "99가 최대치입니다."},
     "Label5",  "몬스터와의 거리",      1080, 855, 1200},
    {{"Text4",  "Config.DodgeHP = ",         ";", 3, "100이 최대치입니다."},
     "Label6",  "보다 적을경우 회피",   1440, 855, 1200},
    {{"Text5",  "Config.Curse[0] = ",        ";", 3, "글자수가 최대치를 넘었습니다."},
     "Label7",  "보스 저주",            1920, 855, 1200},
    {{"Text6",  "Config.Curse[1] = ",        ";", 3, "999가 최대치입니다."},
     "Label8",  "몬스터 저주",          2280, 855, 1200},
    {{"Text7",  "Config.ExplodeCorpses = ",  ";", 2, "99가 최대치입니다."},
     "Label9",  "시체폭발",             2760, 855, 1200},
    {{"Text8",  "Config.Golem = ",           ";", 7, "글자수가 최대치를 넘었습니다."},
     "Label10", "골렘",                 3120, 855, 1200},
    {{"Text9",  "Config.Skeletons = ",       ";", 4, "글자수가 최대치를 넘었습니다."},
     "Label11", "스켈레톤",             3480, 855, 1200},
    {{"Text10", "Config.SkeletonMages = ",   ";", 4, "글자수가 최대치를 넘었습니다."},
     "Label12", "스켈레톤 마법사",      3840, 855, 1200},
    {{"Text11", "Config.Revives = ",         ";", 4, "글자수가 최대치를 넘었습니다."},
     "Label13", "리바이브",             4200, 855, 1200},
    {{"Text12", "Config.PoisonNovaDelay = ", ";", 2, "99가 최대치입니다."},
     "Label14", "포이즌노바 시간지연",  4560, 855, 1200},
    {{"Text13", "Config.IronGolemChicken = ", ";", 2, "99가 최대치입니다."},
     "Label15", "아이언골렘 치킨",      4920, 855, 1200},
}};
// clang-format on

} // namespace

NecromancerDialog::NecromancerDialog(ScriptDocument& document, PlatformServices& services)
    : ClassDialog(document, services, kFrame, kSwitches, kFields) {}

void addNecromancerSettings(KnownSettings& known) {
    for (const ClassSwitch& entry : kSwitches)
        addSwitchRow(known, entry.row);
    for (const ClassField& field : kFields)
        addFieldRow(known, field.row);
}

} // namespace orv

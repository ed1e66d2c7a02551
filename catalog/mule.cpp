#include "catalog/settingentry.h"

#include <QtGlobal>

namespace orv::catalog {

namespace {

constexpr SettingTopic kMule = SettingTopic::Mule;
constexpr const char* kContext = "orv::MuleDialog";

// A field of the mule's profile object, `name: value,`, cut before its comma.
constexpr SettingEntry field(SettingKind kind, const char* key, const char* prefix,
                             const char* label, const char* terminator = ",") {
    return {.topic = kMule,
            .kind = kind,
            .key = key,
            .label = label,
            .context = kContext,
            .prefix = prefix,
            .terminator = terminator};
}

// A true/false field of the profile, written as its whole `name: false,` / `name: true,` line.
constexpr SettingEntry flag(const char* key, const char* falseLine, const char* trueLine,
                            const char* label) {
    return {.topic = kMule,
            .kind = SettingKind::Switch,
            .key = key,
            .label = label,
            .context = kContext,
            .falseLine = falseLine,
            .trueLine = trueLine};
}

// The mule script's profile: the labels are what the mule window writes beside each box. The
// game name and the profiles are read inside their brackets.
// clang-format off
constexpr SettingEntry kMuleSettings[] = {
    field(SettingKind::Text, "muleProfile", "muleProfile: ",
          QT_TRANSLATE_NOOP("orv::MuleDialog", "창고지기 프로필명")),
    field(SettingKind::Text, "accountPrefix", "accountPrefix: ",
          QT_TRANSLATE_NOOP("orv::MuleDialog", "창고지기 계정")),
    field(SettingKind::Text, "accountPassword", "accountPassword: ",
          QT_TRANSLATE_NOOP("orv::MuleDialog", "창고지기 비밀번호")),
    field(SettingKind::Text, "charPrefix", "charPrefix: ",
          QT_TRANSLATE_NOOP("orv::MuleDialog", "창고지기 캐릭명")),
    field(SettingKind::Text, "realm", "realm: ", QT_TRANSLATE_NOOP("orv::MuleDialog", "서버")),
    field(SettingKind::WholeNumber, "charsPerAcc", "charsPerAcc: ",
          QT_TRANSLATE_NOOP("orv::MuleDialog", "창고지기 계정에 최대 생성될 캐릭수")),
    field(SettingKind::Array, "muleGameName", "muleGameName: [",
          QT_TRANSLATE_NOOP("orv::MuleDialog", "창고지기가 만들 방제목 과 방비번"), "],"),
    field(SettingKind::Array, "enabledProfiles", "enabledProfiles: [",
          QT_TRANSLATE_NOOP("orv::MuleDialog", "창고지기를 이용할 봇들의 프로필명"), "],"),
    field(SettingKind::Text, "stopProfile", "stopProfile: ",
          QT_TRANSLATE_NOOP("orv::MuleDialog", "첫번째 봇 프로필명")),
    flag("expansion", "expansion: false,", "expansion: true,",
         QT_TRANSLATE_NOOP("orv::MuleDialog", "확장팩")),
    flag("ladder", "ladder: false,", "ladder: true,",
         QT_TRANSLATE_NOOP("orv::MuleDialog", "래더캐릭")),
    flag("hardcore", "hardcore: false,", "hardcore: true,",
         QT_TRANSLATE_NOOP("orv::MuleDialog", "하드코어")),
    flag("stopProfileKeyRelease", "stopProfileKeyRelease: false,",
         "stopProfileKeyRelease: true,",
         QT_TRANSLATE_NOOP("orv::MuleDialog", "첫번째 봇 프로필 시디키 해제")),
};
// clang-format on

} // namespace

std::span<const SettingEntry> muleSettings() {
    return kMuleSettings;
}

} // namespace orv::catalog

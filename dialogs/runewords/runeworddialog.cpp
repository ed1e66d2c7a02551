#include "dialogs/runewords/runeworddialog.h"
#include "dialogs/common/rowsettings.h"

namespace orv {

namespace {

// What each selector entry writes into the runeword line. Pieces are joined as they stand.

// the runeword: the line head up to the base item
constexpr Piece kRunewords[] = {
    {"통찰", "Config.Runewords.push([Runeword.Insight, "},
    {"콜투암스", "Config.Runewords.push([Runeword.CallToArms, "},
    {"죽숨", "Config.Runewords.push([Runeword.BreathoftheDying, "},
    {"검딸", "Config.Runewords.push([Runeword.Bramble, "},
    {"명굴", "Config.Runewords.push([Runeword.ChainsofHonor, "},
    {"오심", "Config.Runewords.push([Runeword.HeartoftheOak, "},
    {"고뇌", "Config.Runewords.push([Runeword.Grief, "},
    {"마소", "Config.Runewords.push([Runeword.LastWish, "},
    {"무공", "Config.Runewords.push([Runeword.Infinity, "},
    {"신뢰", "Config.Runewords.push([Runeword.Faith, "},
    {"인내", "Config.Runewords.push([Runeword.Fortitude, "},
    {"스피리트", "Config.Runewords.push([Runeword.Spirit, "},
    {"수수께끼", "Config.Runewords.push([Runeword.Enigma, "},
};

// the base item
constexpr Piece kBaseItems[] = {
    {"쓰레셔", R"("Thresher", )"},
    {"자이언트쓰레셔", R"("GiantThresher", )"},
    {"그레이트폴엑스", R"("GreatPoleaxe", )"},
    {"버서커액스", R"("BerserkerAxe", )"},
    {"패이즈블레이드", R"("phaseblade", )"},
    {"콜로서스블레이드", R"("colossussword", )"},
    {"크리스탈소드", R"("crystalsword", )"},
    {"그랜드메추리", R"("grandmatronbow", )"},
    {"메추리", R"("matriarchalbow", )"},
    {"쉐도우보우", R"("shadowbow", )"},
    {"다이아몬드보우", R"("diamondbow", )"},
    {"프레일", R"("flail", )"},
    {"세이크리드아머", R"("SacredArmor", )"},
    {"아칸플레이트", R"("ArchonPlate", )"},
    {"크라컨쉘", R"("KrakenShell", )"},
    {"발록스킨", R"("BalrogSkin", )"},
    {"래쿼드플레이트", R"("LacqueredPlate", )"},
    {"쉐도우플레이트", R"("ShadowPlate", )"},
    {"메이지플레이트", R"("MagePlate", )"},
    {"모너크", R"("Monarch", )"},
    {"세이크리드타아지", R"("SacredTarge", )"},
    {"세이크리드론다쉬", R"("SacredRondache", )"},
    {"쿠라스트쉴드", R"("KurastShield", )"},
    {"자카럼쉴드", R"("ZakarumShield", )"},
    {"볼텍스쉴드", R"("VortexShield", )"},
};

// ethereal or not
constexpr Piece kEthereal[] = {
    {"노에테", "Roll.NonEth]);"},
    {"에테", "Roll.Eth]);"},
};

constexpr SelectorRow kRows[] = {
    {"Label1", "룬워드 품목 :", "Combo1", "Label7", kRunewords},
    {"Label2", "룬워드 재료 :", "Combo2", "Label8", kBaseItems},
    {"Label19", "플레이그 :", "Combo5", "Label9", kEthereal},
};

constexpr PieceGroup kGroups[] = {
    {{"CandyButton3", "생성", 89, 89}, 0, 3},
};

constexpr LineListForm kForm = {
    .name = "Form8",
    .caption = "룬워드설정",
    .width = 6105,
    .height = 6900,
    .switchCaption = "룬워드사용",
    .falseLine = "Config.MakeRunewords = false;",
    .trueLine = "Config.MakeRunewords = true;",
    .switchFrame = {120, 120, 2535, 735},
    .addButton = {"CandyButton1", "룬워드추가", 105, 42},
    .removeButton = {"CandyButton2", "룬워드제거", 105, 42},
    .builderCaption = "룬워드 추가하기",
    .builderFrame = {120, 960, 5895, 2055},
    .selectorLeft = 1320,
    .selectorWidth = 2655,
    .createLeft = 4320,
    .rows = kRows,
    .groups = kGroups,
    .statusCaption = "룬워드 상태 확인",
    .statusFrame = {120, 3120, 5895, 3735},
    .lineLabel = "Label5",
    .lineLabelCaption = "룬워드",
    .texts =
        {
            .marker = "//newruneword",
            // How the script opens its game options, right after the runeword section.
            .terminator = "\t// Public game options",
            .lineKey = "Config.Runewords.push",
            .lineEnd = "]);",
            .duplicate = "이미 추가 했습니다.",
            .incomplete = "룬워드 라인이 완성되지 않았습니다.",
            .noMarker = "스크립트에 //newruneword 줄이 없습니다.",
            .noSelection = "제거할 룬워드 품목을 선택해주세요.",
            .stepLabel = "룬워드",
        },
};

} // namespace

RunewordDialog::RunewordDialog(ScriptDocument& document, PlatformServices& services)
    : LineListDialog(document, services, kForm) {}

void addRunewordSettings(KnownSettings& known) {
    addListTexts(known, kForm.texts);
}

} // namespace orv

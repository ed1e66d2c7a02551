/*
 * Describes the runeword window as data and hands it to LineListDialog, which builds it and runs
 * it. Three tables of pieces feed three selector rows: the runeword, the base item, and ethereal
 * or not. Each entry pairs a caption with the script text that entry adds to the line. The caption
 * is marked with QT_TRANSLATE_NOOP so the window can translate it in its own context. kForm then
 * gathers the window's name, caption, sizes, switch setting, buttons, rows, list marker and
 * messages into one value.
 */
#include "dialogs/runewords/runeworddialog.h"

namespace orv {

namespace {

// What each selector entry writes into the runeword line. Pieces are joined as they stand.
// Every entry, caption and message is source text of the window's translation context
// (kForm.context), which the window shows in the language in use; the pieces are script.

// the runeword: the line head up to the base item
constexpr Piece kRunewords[] = {
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "통찰"), "Config.Runewords.push([Runeword.Insight, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "콜투암스"),
     "Config.Runewords.push([Runeword.CallToArms, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "죽숨"),
     "Config.Runewords.push([Runeword.BreathoftheDying, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "검딸"), "Config.Runewords.push([Runeword.Bramble, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "명굴"),
     "Config.Runewords.push([Runeword.ChainsofHonor, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "오심"),
     "Config.Runewords.push([Runeword.HeartoftheOak, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "고뇌"), "Config.Runewords.push([Runeword.Grief, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "마소"),
     "Config.Runewords.push([Runeword.LastWish, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "무공"),
     "Config.Runewords.push([Runeword.Infinity, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "신뢰"), "Config.Runewords.push([Runeword.Faith, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "인내"),
     "Config.Runewords.push([Runeword.Fortitude, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "스피리트"),
     "Config.Runewords.push([Runeword.Spirit, "},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "수수께끼"),
     "Config.Runewords.push([Runeword.Enigma, "},
};

// the base item
constexpr Piece kBaseItems[] = {
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "쓰레셔"), R"("Thresher", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "자이언트쓰레셔"), R"("GiantThresher", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "그레이트폴엑스"), R"("GreatPoleaxe", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "버서커액스"), R"("BerserkerAxe", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "패이즈블레이드"), R"("phaseblade", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "콜로서스블레이드"), R"("colossussword", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "크리스탈소드"), R"("crystalsword", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "그랜드메추리"), R"("grandmatronbow", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "메추리"), R"("matriarchalbow", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "쉐도우보우"), R"("shadowbow", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "다이아몬드보우"), R"("diamondbow", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "프레일"), R"("flail", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "세이크리드아머"), R"("SacredArmor", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "아칸플레이트"), R"("ArchonPlate", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "크라컨쉘"), R"("KrakenShell", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "발록스킨"), R"("BalrogSkin", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "래쿼드플레이트"), R"("LacqueredPlate", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "쉐도우플레이트"), R"("ShadowPlate", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "메이지플레이트"), R"("MagePlate", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "모너크"), R"("Monarch", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "세이크리드타아지"), R"("SacredTarge", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "세이크리드론다쉬"), R"("SacredRondache", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "쿠라스트쉴드"), R"("KurastShield", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "자카럼쉴드"), R"("ZakarumShield", )"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "볼텍스쉴드"), R"("VortexShield", )"},
};

// ethereal or not
constexpr Piece kEthereal[] = {
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "노에테"), "Roll.NonEth]);"},
    {QT_TRANSLATE_NOOP("orv::RunewordDialog", "에테"), "Roll.Eth]);"},
};

// Each row gives its label's name and caption, its combo box, a second label, and the table of
// pieces the combo chooses from. One entry from each row, joined in this order, makes a whole
// line. For example, 통찰, 쓰레셔 and 노에테 give Config.Runewords.push([Runeword.Insight, "Thresher",
// Roll.NonEth]); because each head ends in ", " and only the last piece closes the brackets.
constexpr SelectorRow kRows[] = {
    {"Label1", QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드 품목 :"), "Combo1", "Label7",
     kRunewords},
    {"Label2", QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드 재료 :"), "Combo2", "Label8",
     kBaseItems},
    {"Label19", QT_TRANSLATE_NOOP("orv::RunewordDialog", "플레이그 :"), "Combo5", "Label9",
     kEthereal},
};

// A single piece group, built around the create button CandyButton3 and its design numbers, which
// LineListDialog reads.
constexpr PieceGroup kGroups[] = {
    {{"CandyButton3", QT_TRANSLATE_NOOP("orv::RunewordDialog", "생성"), 89, 89}, 0, 3},
};

// Designated initializers keep each value beside its field's name, and the language requires them
// in the struct's declared order. The switch edits Config.MakeRunewords, and built lines belong to
// the list marked by the //newruneword line. noMarker is the message for a script that lacks that
// line. duplicate, incomplete and noSelection are the messages for adding a line already present,
// adding an unfinished line, and removing with nothing chosen.
constexpr LineListForm kForm = {
    .name = "Form8",
    .context = "orv::RunewordDialog",
    .caption = QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드설정"),
    .width = 6105,
    .height = 6900,
    .switchSetting = "Config.MakeRunewords",
    .switchFrame = {120, 120, 2535, 735},
    .addButton = {"CandyButton1", QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드추가"), 105, 42},
    .removeButton = {"CandyButton2", QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드제거"), 105,
                     42},
    .builderCaption = QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드 추가하기"),
    .builderFrame = {120, 960, 5895, 2055},
    .selectorLeft = 1320,
    .selectorWidth = 2655,
    .createLeft = 4320,
    .rows = kRows,
    .groups = kGroups,
    .statusCaption = QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드 상태 확인"),
    .statusFrame = {120, 3120, 5895, 3735},
    .lineLabel = "Label5",
    .lineLabelCaption = QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드"),
    .list = "//newruneword",
    .texts =
        {
            .duplicate = QT_TRANSLATE_NOOP("orv::RunewordDialog", "이미 추가 했습니다."),
            .incomplete =
                QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드 라인이 완성되지 않았습니다."),
            .noMarker =
                QT_TRANSLATE_NOOP("orv::RunewordDialog", "스크립트에 //newruneword 줄이 없습니다."),
            .noSelection =
                QT_TRANSLATE_NOOP("orv::RunewordDialog", "제거할 룬워드 품목을 선택해주세요."),
        },
};

} // namespace

// The whole window comes from kForm; this class adds no behaviour of its own.
RunewordDialog::RunewordDialog(ScriptDocument& document, PlatformServices& services)
    : LineListDialog(document, services, kForm) {}

} // namespace orv

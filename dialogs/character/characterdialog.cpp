#include "dialogs/character/characterdialog.h"
#include "dialogs/common/rowsettings.h"
#include "text/u8.h"

#include "document/scriptdocument.h"
#include "text/textprocedures.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>
#include <span>

namespace orv {

namespace {

constexpr const char* kMax99 = "99가 최대치입니다.";

// The value fields, in the order they are written back when the window closes.
constexpr std::array<FieldRow, 29> kFields{{
    {"Text1", "Config.HealHP = ", ";", 2, kMax99},
    {"Text2", "Config.HealMP = ", ";", 2, kMax99},
    {"Text3", "Config.LifeChicken = ", ";", 2, kMax99},
    {"Text4", "Config.ManaChicken = ", ";", 2, kMax99},
    {"Text5", "Config.UseHP = ", ";", 2, kMax99},
    {"Text6", "Config.UseMP = ", ";", 2, kMax99},
    {"Text7", "Config.UseRejuvHP = ", ";", 2, kMax99},
    {"Text8", "Config.UseMercHP = ", ";", 2, kMax99},
    {"Text10", "Config.UseMercRejuv = ", ";", 2, kMax99},
    {"Text15", "Config.StashGold = ", ";", 7, "최대골드소지량은 백만단위입니다."},
    {"Text16", "Config.GambleGoldStart = ", ";", 7, "최대 시작금액은 백만단위 입니다."},
    {"Text17", "Config.GambleGoldStop = ", ";", 7, "최대 종료금액은 백만단위 입니다."},
    {"Text11", "Config.Inventory[0] = ", ";"},
    {"Text12", "Config.Inventory[1] = ", ";"},
    {"Text13", "Config.Inventory[2] = ", ";"},
    {"Text14", "Config.Inventory[3] = ", ";"},
    {"Text19", "Config.PickitFiles.push(", ");"},
    {"Combo1", "Config.BeltColumn[0] = ", ";"},
    {"Combo2", "Config.BeltColumn[1] = ", ";"},
    {"Combo3", "Config.BeltColumn[2] = ", ";"},
    {"Combo4", "Config.BeltColumn[3] = ", ";"},
    {"Text18", "Config.SoJWaitTime = ", ";", 2, "최대 99분까지 가능합니다."},
    {"Text37", "Config.AttackSkill[0] = ", ";"},
    {"Text38", "Config.AttackSkill[1] = ", ";"},
    {"Text39", "Config.AttackSkill[2] = ", ";"},
    {"Text40", "Config.AttackSkill[3] = ", ";"},
    {"Text41", "Config.AttackSkill[4] = ", ";"},
    {"Text42", "Config.AttackSkill[5] = ", ";"},
    {"Text43", "Config.AttackSkill[6] = ", ";"},
}};

// How a field is set from the script.
enum class Fill {
    Value, // the value cut for the field's key
    // The key without its " = ", and the first three characters of the value dropped, so
    // that an inventory row reads the same whatever stands before its "[".
    InventoryRow,
};

struct FillStep {
    const char* box;
    Fill how = Fill::Value;
};

// The order the window fills itself in: these fields, then the switches and gamble items,
// then the fields after them.
// clang-format off
constexpr FillStep kFillBeforeSwitches[] = {
    {"Text1"}, {"Text2"}, {"Text3"}, {"Text4"}, {"Text5"}, {"Text6"}, {"Text7"}, {"Text8"},
    {"Text10"}, {"Text18"},
    {"Text11", Fill::InventoryRow}, {"Text12", Fill::InventoryRow},
    {"Text13", Fill::InventoryRow}, {"Text14", Fill::InventoryRow},
    {"Text15"}, {"Text16"}, {"Text17"},
    {"Combo1"}, {"Combo2"}, {"Combo3"}, {"Combo4"},
};
constexpr FillStep kFillAfterSwitches[] = {
    {"Text37"}, {"Text38"}, {"Text39"}, {"Text40"}, {"Text41"}, {"Text42"}, {"Text43"},
    {"Text19"},
};
// clang-format on

// The Barbarian has neither of these.
constexpr const char* kSecondSkills[] = {"Text42", "Text43"};

// Each belt column holds one potion kind; the entries are the script's own value texts.
constexpr std::array<const char*, 3> kBeltEntries{"\"hp\"", "\"mp\"", "\"rv\""};

// A switch or gamble item, in the order the window sets them from the script.
struct SwitchEntry {
    SwitchRow row;
    // A gamble item is on unless its line is commented out; any other switch is ticked when
    // its true line occurs.
    bool gambleItem = false;
};

constexpr std::array<SwitchEntry, 13> kSwitches{{
    {{"Check1", "도박", "Config.Gamble = false;", "Config.Gamble = true;"}},
    {{"Check2", "링", "//Config.GambleItems.push(\"Ring\");", "Config.GambleItems.push(\"Ring\");"},
     true},
    {{"Check3", "아뮬렛", "//Config.GambleItems.push(\"Amulet\");",
      "Config.GambleItems.push(\"Amulet\");"},
     true},
    {{"Check4", "써클렛", "//Config.GambleItems.push(\"Circlet\");",
      "Config.GambleItems.push(\"Circlet\");"},
     true},
    {{"Check5", "코로넷", "//Config.GambleItems.push(\"Coronet\");",
      "Config.GambleItems.push(\"Coronet\");"},
     true},
    {{"Check8", "상자열기", "Config.OpenChests = false;", "Config.OpenChests = true;"}},
    {{"Check13", "맵핵", "Config.AutoMap = false;", "Config.AutoMap = true;"}},
    {{"Check11", "패킷쇼핑", "Config.PacketShopping = false;", "Config.PacketShopping = true;"}},
    {{"Check9", "샵봇", "Config.MiniShopBot = false;", "Config.MiniShopBot = true;"}},
    // Clearing every monster type is the value 0; 0xF is the bot's default mask.
    {{"Check12", "몬스터 클리어 타입", "Config.ClearType = 0xF;", "Config.ClearType = 0;"}},
    {{"Check10", "경험치로그기록", "Config.LogExperience = false;",
      "Config.LogExperience = true;"}},
    {{"Check6", "조던 팔리면 마을대기", "Config.StopOnDClone = false;",
      "Config.StopOnDClone = true;"}},
    {{"Check7", "우버잡기", "Config.KillDclone = false;", "Config.KillDclone = true;"}},
}};

// What stands on one row of a frame.
enum class Item {
    Heading,   // a heading or note across the frame
    Field,     // a label, then its box
    FieldThen, // a box, then its label
    Boxes,     // controls side by side
};

struct FrameItem {
    Item kind;
    const char* text = nullptr;              // the heading, or the label of a field
    const char* box = nullptr;               // the box of a field
    std::span<const char* const> boxes = {}; // the controls of a Boxes row
};

constexpr FrameItem heading(const char* text) {
    return {Item::Heading, text};
}
constexpr FrameItem field(const char* label, const char* box) {
    return {Item::Field, label, box};
}
constexpr FrameItem fieldThen(const char* box, const char* label) {
    return {Item::FieldThen, label, box};
}
constexpr FrameItem sideBySide(std::span<const char* const> boxes) {
    return {Item::Boxes, nullptr, nullptr, boxes};
}

constexpr const char* kGambleSwitch[] = {"Check1"};
constexpr const char* kGambleItems[] = {"Check2", "Check3", "Check4", "Check5"};
constexpr const char* kBeltColumns[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
constexpr const char* kUberSwitches[] = {"Check6", "Check7"};
constexpr const char* kOtherSwitchesTop[] = {"Check8", "Check13", "Check11"};
constexpr const char* kOtherSwitchesBottom[] = {"Check9", "Check12", "Check10"};

// The rows of each frame, top to bottom.
// clang-format off
constexpr FrameItem kChickenItems[] = {
    heading("포탈 치킨 설정"),
    field("HP :", "Text1"),
    field("MP :", "Text2"),
    heading("캐릭터 치킨 설정"),
    field("HP :", "Text3"),
    field("MP :", "Text4"),
    heading("포션 설정"),
    field("HP :", "Text5"),
    field("MP :", "Text6"),
    field("RV :", "Text7"),
    heading("용병 포션 설정"),
    field("HP :", "Text8"),
    field("RV :", "Text10"),
};
constexpr FrameItem kInventoryItems[] = {
    heading("0 = 무시 / 1 = 보관"),
    field("첫째줄 :", "Text11"),
    field("둘째줄 :", "Text12"),
    field("셋째줄 :", "Text13"),
    field("넷째줄 :", "Text14"),
    field("골드 소지량 :", "Text15"),
};
constexpr FrameItem kGamblingItems[] = {
    sideBySide(kGambleSwitch),
    heading("도박 시작금액과 종료할금액"),
    field("시작금액 :", "Text16"),
    field("종료금액 :", "Text17"),
    heading("도박 품목"),
    sideBySide(kGambleItems),
};
constexpr FrameItem kBeltItems[] = {
    heading("hp = 힐링포션     mp = 마나포션     rv = 활력포션"),
    sideBySide(kBeltColumns),
};
constexpr FrameItem kUberItems[] = {
    sideBySide(kUberSwitches),
    heading("마지막으로 팔린 조던을 기점으로 마을에서 대기할시간"),
    fieldThen("Text18", "분 대기후 방을 나감"),
};
constexpr FrameItem kSkillItems[] = {
    field("사전공격스킬 :", "Text37"),
    field("보스에대한 기본기술 :", "Text38"),
    field("보스에대한 기본오라 :", "Text39"),
    field("다른사람에게 기본기술 :", "Text40"),
    field("다른사람에게 기본오라 :", "Text41"),
    field("면역인경우 2차스킬 :", "Text42"),
    field("2차 오라 :", "Text43"),
};
constexpr FrameItem kOtherItems[] = {
    sideBySide(kOtherSwitchesTop),
    sideBySide(kOtherSwitchesBottom),
};
constexpr FrameItem kPickItItems[] = {
    field("사용할 아이템 이니 NIP파일 제목 :", "Text19"),
};
// clang-format on

// The frames, indexed by what they hold.
enum FrameIndex : std::size_t {
    Chicken,
    Inventory,
    Gambling,
    Belt,
    Uber,
    Skills,
    Other,
    PickIt,
    FrameCount,
};

struct FrameSpec {
    const char* name;
    const char* caption;
    int width, height; // twips
    std::span<const FrameItem> items;
};

constexpr std::array<FrameSpec, FrameCount> kFrames{{
    {"Frame1", "치킨설정", 2775, 5295, kChickenItems},
    {"Frame2", "인벤토리설정", 3855, 2415, kInventoryItems},
    {"Frame3", "도박설정", 3855, 2775, kGamblingItems},
    {"Frame4", "벨트설정", 4335, 1455, kBeltItems},
    {"Frame5", "우버설정", 4335, 1815, kUberItems},
    {"Frame6", "스킬설정", 4335, 3975, kSkillItems},
    {"Frame7", "기타설정", 6735, 975, kOtherItems},
    {"Frame8", "아이템이니설정", 6735, 855, kPickItItems},
}};

constexpr int kMargin = 120;     // around and between the frames, twips
constexpr int kBeltWidth = 900;  // each belt drop-down, twips
constexpr int kShortWidth = 495; // a box for two characters, twips
constexpr int kGoldWidth = 1095; // a box for seven characters, twips

// Adds the fields named by steps, in their order. An inventory row is cut after its bare key
// and shown without the " = " before its value.
void addFields(WindowFill& fill, const ValueFieldSet& fields, std::span<const FillStep> steps) {
    for (const FillStep& step : steps) {
        ValueField* field = fields.find(u8(step.box));
        Q_ASSERT_X(field, "CharacterDialog", "the fill order names a box that is no value field");
        if (!field)
            continue;
        if (step.how != Fill::InventoryRow) {
            fill.addField(field);
            continue;
        }
        QString key = field->key();
        if (key.endsWith(QLatin1String(" = ")))
            key.chop(3);
        fill.addValue(key, field->terminator(), [field](const std::optional<QString>& cut) {
            field->setValue(cut ? std::optional<QString>(cut->mid(3)) : std::nullopt);
        });
    }
}

} // namespace

CharacterDialog::CharacterDialog(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form3"), QStringLiteral("캐릭터설정")) {
    for (const FieldRow& row : kFields) {
        const QString name = u8(row.box);
        if (name.startsWith(QLatin1String("Combo"))) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(name);
            for (const char* entry : kBeltEntries)
                combo->addItem(u8(entry));
            // Editable, so that a value that is none of the entries is shown and kept as it
            // stands; typed text never becomes an entry, nor is it completed to one.
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            combo->setCurrentIndex(-1);
            combo->setFixedWidth(twips(kBeltWidth));
            m_fields.add(std::make_unique<ValueField>(combo, m_document, m_services, row));
        } else {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
            if (row.longest == 2)
                edit->setFixedWidth(twips(kShortWidth));
            else if (row.longest > 0)
                edit->setFixedWidth(twips(kGoldWidth));
            m_fields.add(std::make_unique<ValueField>(edit, m_document, m_services, row));
        }
    }
    for (const SwitchEntry& entry : kSwitches) {
        SwitchBinding* binding = SwitchBinding::create(this, m_document, entry.row);
        if (entry.gambleItem)
            binding->setFillRule(SwitchBinding::FillRule::BothWaysOnFalseLine);
        m_switches.add(binding);
    }
    buildLayout();
    resize(twips(11400), twips(7650));
}

QWidget* CharacterDialog::boxNamed(const char* name) const {
    const QString boxName = u8(name);
    if (const ValueField* field = m_fields.find(boxName))
        return field->widget();
    if (const SwitchBinding* binding = m_switches.find(boxName))
        return binding->box();
    Q_ASSERT_X(false, "CharacterDialog", "a layout table names a box the window does not have");
    return nullptr;
}

void CharacterDialog::buildLayout() {
    std::array<QGroupBox*, FrameCount> frames{};
    for (std::size_t index = 0; index < kFrames.size(); ++index) {
        const FrameSpec& frameSpec = kFrames[index];
        auto* frame = new QGroupBox(u8(frameSpec.caption), this);
        frame->setObjectName(u8(frameSpec.name));
        auto* grid = new QGridLayout(frame);
        grid->setColumnStretch(1, 1);
        int line = 0;
        for (const FrameItem& item : frameSpec.items) {
            switch (item.kind) {
            case Item::Heading:
                grid->addWidget(new QLabel(u8(item.text), frame), line, 0, 1, 2);
                break;
            case Item::Field: {
                grid->addWidget(new QLabel(u8(item.text), frame), line, 0);
                // Boxes of a fixed width stand at the left; the others (inventory rows,
                // skills, pick-it file) take the rest of the row.
                QWidget* box = boxNamed(item.box);
                grid->addWidget(box, line, 1,
                                box->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignLeft
                                                                      : Qt::Alignment());
                break;
            }
            case Item::FieldThen: {
                auto* row = new QHBoxLayout;
                row->addWidget(boxNamed(item.box));
                row->addWidget(new QLabel(u8(item.text), frame));
                row->addStretch(1);
                grid->addLayout(row, line, 0, 1, 2);
                break;
            }
            case Item::Boxes: {
                auto* row = new QHBoxLayout;
                for (const char* box : item.boxes)
                    row->addWidget(boxNamed(box));
                row->addStretch(1);
                grid->addLayout(row, line, 0, 1, 2);
                break;
            }
            }
            ++line;
        }
        grid->setRowStretch(line, 1);
        // As large as drawn, or larger where the font needs more room.
        frame->setMinimumSize(frame->minimumSizeHint().expandedTo(
            QSize(twips(frameSpec.width), twips(frameSpec.height))));
        frames[index] = frame;
    }
    // Chicken, inventory and gambling on the left with the other settings and the pick-it
    // file below them; belt, uber and skills down the right.
    const int gap = twips(kMargin);
    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(gap, gap, gap, gap);
    window->setSpacing(gap);
    auto* left = new QVBoxLayout;
    left->setSpacing(gap);
    auto* top = new QHBoxLayout;
    top->setSpacing(gap);
    top->addWidget(frames[Chicken]);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(gap);
    middle->addWidget(frames[Inventory]);
    middle->addWidget(frames[Gambling]);
    top->addLayout(middle);
    left->addLayout(top);
    left->addWidget(frames[Other]);
    left->addWidget(frames[PickIt]);
    auto* right = new QVBoxLayout;
    right->setSpacing(gap);
    right->addWidget(frames[Belt]);
    right->addWidget(frames[Uber]);
    right->addWidget(frames[Skills], 1);
    window->addLayout(left);
    window->addLayout(right);
}

void CharacterDialog::refreshFromScript() {
    // One reading of the script for every box, set in the fill order.
    WindowFill fill;
    addFields(fill, m_fields, kFillBeforeSwitches);
    for (const auto& binding : m_switches.bindings())
        if (binding)
            fill.addSwitch(binding);
    addFields(fill, m_fields, kFillAfterSwitches);
    fill.fill(m_document.plainText());
}

void CharacterDialog::disableSecondSkills() {
    for (const char* box : kSecondSkills)
        if (ValueField* field = m_fields.find(u8(box)))
            field->widget()->setEnabled(false);
}

void CharacterDialog::closeEvent(QCloseEvent* event) {
    // Switches were written when pressed; the value fields are written only now, on Yes.
    if (askYesNo(u8("캐릭터 설정을 저장 하시겠습니까?")))
        m_fields.writeBack();
    event->accept();
}

void addCharacterSettings(KnownSettings& known) {
    for (const FieldRow& row : kFields)
        addFieldRow(known, row);
    for (const SwitchEntry& entry : kSwitches)
        addSwitchRow(known, entry.row);
}

} // namespace orv

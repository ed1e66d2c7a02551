#include "dialogs/character/characterdialog.h"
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
#include <map>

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

// The order the window fills itself in; the switches and gamble items are set at the gap.
constexpr const char* kSwitchesStep = nullptr;
constexpr std::array<const char*, 30> kFillOrder{
    "Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",       "Text7",  "Text8",
    "Text10", "Text18", "Text11", "Text12", "Text13", "Text14",      "Text15", "Text16",
    "Text17", "Combo1", "Combo2", "Combo3", "Combo4", kSwitchesStep, "Text37", "Text38",
    "Text39", "Text40", "Text41", "Text42", "Text43", "Text19",
};

// The inventory rows are read by the key without its " = ", and the first three characters
// of the value are dropped, so that a row reads the same whatever stands before its "[".
constexpr std::array<const char*, 4> kInventoryRows{"Text11", "Text12", "Text13", "Text14"};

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
    Boxes,     // up to four controls side by side
};

struct FrameItem {
    Item kind;
    const char* text;
    std::array<const char*, 4> boxes{};
};

struct FrameSpec {
    const char* name;
    const char* caption;
    int width, height; // twips
    std::array<FrameItem, 13> items;
};

constexpr std::array<FrameSpec, 8> kFrames{{
    {"Frame1",
     "치킨설정",
     2775,
     5295,
     {{{Item::Heading, "포탈 치킨 설정"},
       {Item::Field, "HP :", {"Text1"}},
       {Item::Field, "MP :", {"Text2"}},
       {Item::Heading, "캐릭터 치킨 설정"},
       {Item::Field, "HP :", {"Text3"}},
       {Item::Field, "MP :", {"Text4"}},
       {Item::Heading, "포션 설정"},
       {Item::Field, "HP :", {"Text5"}},
       {Item::Field, "MP :", {"Text6"}},
       {Item::Field, "RV :", {"Text7"}},
       {Item::Heading, "용병 포션 설정"},
       {Item::Field, "HP :", {"Text8"}},
       {Item::Field, "RV :", {"Text10"}}}}},
    {"Frame2",
     "인벤토리설정",
     3855,
     2415,
     {{{Item::Heading, "0 = 무시 / 1 = 보관"},
       {Item::Field, "첫째줄 :", {"Text11"}},
       {Item::Field, "둘째줄 :", {"Text12"}},
       {Item::Field, "셋째줄 :", {"Text13"}},
       {Item::Field, "넷째줄 :", {"Text14"}},
       {Item::Field, "골드 소지량 :", {"Text15"}}}}},
    {"Frame3",
     "도박설정",
     3855,
     2775,
     {{{Item::Boxes, nullptr, {"Check1"}},
       {Item::Heading, "도박 시작금액과 종료할금액"},
       {Item::Field, "시작금액 :", {"Text16"}},
       {Item::Field, "종료금액 :", {"Text17"}},
       {Item::Heading, "도박 품목"},
       {Item::Boxes, nullptr, {"Check2", "Check3", "Check4", "Check5"}}}}},
    {"Frame4",
     "벨트설정",
     4335,
     1455,
     {{{Item::Heading, "hp = 힐링포션     mp = 마나포션     rv = 활력포션"},
       {Item::Boxes, nullptr, {"Combo1", "Combo2", "Combo3", "Combo4"}}}}},
    {"Frame5",
     "우버설정",
     4335,
     1815,
     {{{Item::Boxes, nullptr, {"Check6", "Check7"}},
       {Item::Heading, "마지막으로 팔린 조던을 기점으로 마을에서 대기할시간"},
       {Item::FieldThen, "분 대기후 방을 나감", {"Text18"}}}}},
    {"Frame6",
     "스킬설정",
     4335,
     3975,
     {{{Item::Field, "사전공격스킬 :", {"Text37"}},
       {Item::Field, "보스에대한 기본기술 :", {"Text38"}},
       {Item::Field, "보스에대한 기본오라 :", {"Text39"}},
       {Item::Field, "다른사람에게 기본기술 :", {"Text40"}},
       {Item::Field, "다른사람에게 기본오라 :", {"Text41"}},
       {Item::Field, "면역인경우 2차스킬 :", {"Text42"}},
       {Item::Field, "2차 오라 :", {"Text43"}}}}},
    {"Frame7",
     "기타설정",
     6735,
     975,
     {{{Item::Boxes, nullptr, {"Check8", "Check13", "Check11"}},
       {Item::Boxes, nullptr, {"Check9", "Check12", "Check10"}}}}},
    {"Frame8",
     "아이템이니설정",
     6735,
     855,
     {{{Item::Field, "사용할 아이템 이니 NIP파일 제목 :", {"Text19"}}}}},
}};

constexpr int kMargin = 120;     // around and between the frames, twips
constexpr int kBeltWidth = 900;  // each belt drop-down, twips
constexpr int kShortWidth = 495; // a box for two characters, twips
constexpr int kGoldWidth = 1095; // a box for seven characters, twips

bool isInventoryRow(const char* box) {
    for (const char* row : kInventoryRows)
        if (qstrcmp(row, box) == 0)
            return true;
    return false;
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

void CharacterDialog::buildLayout() {
    std::map<QString, QGroupBox*> frames;
    for (const FrameSpec& frameSpec : kFrames) {
        auto* frame = new QGroupBox(u8(frameSpec.caption), this);
        frame->setObjectName(u8(frameSpec.name));
        auto* grid = new QGridLayout(frame);
        grid->setColumnStretch(1, 1);
        int line = 0;
        for (const FrameItem& item : frameSpec.items) {
            if (!item.text && !item.boxes[0])
                break;
            switch (item.kind) {
            case Item::Heading:
                grid->addWidget(new QLabel(u8(item.text), frame), line, 0, 1, 2);
                break;
            case Item::Field: {
                grid->addWidget(new QLabel(u8(item.text), frame), line, 0);
                // Boxes of a fixed width stand at the left; the others (inventory rows,
                // skills, pick-it file) take the rest of the row.
                QWidget* box = findChild<QWidget*>(u8(item.boxes[0]));
                grid->addWidget(box, line, 1,
                                box->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignLeft
                                                                      : Qt::Alignment());
                break;
            }
            case Item::FieldThen:
            case Item::Boxes: {
                auto* row = new QHBoxLayout;
                for (const char* box : item.boxes)
                    if (box)
                        row->addWidget(findChild<QWidget*>(u8(box)));
                if (item.kind == Item::FieldThen)
                    row->addWidget(new QLabel(u8(item.text), frame));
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
        frames[frame->objectName()] = frame;
    }
    // Chicken, inventory and gambling on the left with the other settings and the pick-it
    // file below them; belt, uber and skills down the right.
    auto frame = [&frames](const char* name) { return frames.at(u8(name)); };
    const int gap = twips(kMargin);
    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(gap, gap, gap, gap);
    window->setSpacing(gap);
    auto* left = new QVBoxLayout;
    left->setSpacing(gap);
    auto* top = new QHBoxLayout;
    top->setSpacing(gap);
    top->addWidget(frame("Frame1"));
    auto* middle = new QVBoxLayout;
    middle->setSpacing(gap);
    middle->addWidget(frame("Frame2"));
    middle->addWidget(frame("Frame3"));
    top->addLayout(middle);
    left->addLayout(top);
    left->addWidget(frame("Frame7"));
    left->addWidget(frame("Frame8"));
    auto* right = new QVBoxLayout;
    right->setSpacing(gap);
    right->addWidget(frame("Frame4"));
    right->addWidget(frame("Frame5"));
    right->addWidget(frame("Frame6"), 1);
    window->addLayout(left);
    window->addLayout(right);
}

void CharacterDialog::fillInventoryRow(ValueField& field) {
    QString key = field.key();
    if (key.endsWith(QLatin1String(" = ")))
        key.chop(3);
    const std::optional<QString> cut =
        text::cutValue(m_document.plainText(), key, field.terminator());
    field.setValue(cut ? std::optional<QString>(cut->mid(3)) : std::nullopt);
}

void CharacterDialog::fillFromScript() {
    for (const char* box : kFillOrder) {
        if (box == kSwitchesStep) {
            m_switches.fillFromScript();
            continue;
        }
        ValueField* field = m_fields.find(u8(box));
        if (!field)
            continue;
        if (isInventoryRow(box))
            fillInventoryRow(*field);
        else
            field->fillFromScript();
    }
}

void CharacterDialog::disableSecondSkills() {
    for (const char* box : {"Text42", "Text43"})
        if (auto* edit = findChild<QLineEdit*>(u8(box)))
            edit->setEnabled(false);
}

void CharacterDialog::closeEvent(QCloseEvent* event) {
    // Switches were written when pressed; the value fields are written only now, on Yes.
    if (askYesNo(u8("캐릭터 설정을 저장 하시겠습니까?")))
        m_fields.writeBack();
    event->accept();
}

} // namespace orv

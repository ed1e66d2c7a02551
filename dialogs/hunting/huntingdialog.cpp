#include "dialogs/hunting/huntingdialog.h"
#include "dialogs/common/rowsettings.h"
#include "document/scriptdocument.h"
#include "text/u8.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <array>
#include <utility>
#include <vector>

namespace orv {

namespace {

// One run switch: its box, the act frame it stands in, its caption and the bot's script name.
// The bot switches a run with "Scripts.<name> = true;" or "... = false;". A row without a
// script name has its own pair of lines (the area list). A row with a parent stands indented
// below that box as its sub-option.
struct RunRow {
    const char* box;
    int frame;
    const char* caption;
    const char* scriptName;
    const char* parent = nullptr;
};

// The run without a script name clears any area, limited to area 74 (the Summoner's) or to
// no area at all.
constexpr const char* kAreaListOff = "Config.ClearAnyArea.AreaList = [];";
constexpr const char* kAreaListOn = "Config.ClearAnyArea.AreaList = [74];";

// Captions are the names players know; where they differ from the script name (Griswold,
// the ancient sewers, Kurast), the script name is what the bot reads.
constexpr std::array<RunRow, 41> kRuns{{
    {"Check1", 1, "불타는 시체", "Corpsefire"},
    {"Check2", 1, "머설리엄", "Mausoleum"},
    {"Check3", 1, "그리스월드", "Rakanishu"},
    {"Check4", 1, "지하통로", "UndergroundPassage"},
    {"Check5", 1, "콜드크로우", "Coldcrow"},
    {"Check6", 1, "트리스트럼", "Tristram"},
    {"Check7", 1, "피트", "Pit"},
    {"Check8", 1, "트리헤드", "Treehead"},
    {"Check9", 1, "스미스", "Smith"},
    {"Check10", 1, "본애쉬", "BoneAsh"},
    {"Check11", 1, "카운테스", "Countess"},
    {"Check12", 1, "안다리엘", "Andariel"},
    {"Check13", 1, "카우", "Cows"},
    {"Check14", 2, "라다먼트", "Radament"},
    {"Check15", 2, "콜드웜", "Coldworm"},
    {"Check16", 2, "고대하수도", "AncientTunnels"},
    {"Check17", 2, "소환술사", "Summoner"},
    {"Check18", 2, "탈라샤무덤", "Tombs"},
    {"Check19", 2, "듀리엘", "Duriel"},
    {"Check20", 2, "소환술사 전체사냥", nullptr, "Check17"},
    {"Check21", 3, "스톰트리", "Stormtree"},
    {"Check22", 3, "쿠라스트", "KurastTemples"},
    {"Check23", 3, "아이스호크", "Icehawk"},
    {"Check24", 3, "엔두구", "Endugu"},
    {"Check25", 3, "트라빈컬", "Travincal"},
    {"Check26", 3, "메피스토", "Mephisto"},
    {"Check27", 4, "외각대초원", "OuterSteppes"},
    {"Check28", 4, "이주얼", "Izual"},
    {"Check29", 4, "헤파스토", "Hephasto"},
    {"Check30", 4, "디아블로", "Diablo"},
    {"Check31", 5, "핀들스킨", "Pindleskin"},
    {"Check32", 5, "니라트하크", "Nihlathak"},
    {"Check33", 5, "엘드리치", "Eldritch"},
    {"Check34", 5, "아이백", "Eyeback"},
    {"Check35", 5, "샤프투쓰", "SharpTooth"},
    {"Check36", 5, "어배던", "Abaddon"},
    {"Check37", 5, "프로즌스타인", "Frozenstein"},
    {"Check38", 5, "본소우", "Bonesaw"},
    {"Check39", 5, "스냅치프", "Snapchip"},
    {"Check40", 5, "월드쓰론", "Worldstone"},
    {"Check41", 5, "바알", "Baal"},
}};

struct FrameRow {
    const char* name;
    const char* caption;
    int width; // twips
};

constexpr std::array<FrameRow, 5> kFrames{{
    {"Frame1", "액트1", 1695},
    {"Frame2", "액트2", 1815},
    {"Frame3", "액트3", 1695},
    {"Frame4", "액트4", 1695},
    {"Frame5", "액트5", 1695},
}};

// Layout measures, in twips.
constexpr int kFrameHeight = 5175;
constexpr int kMargin = 120;
constexpr int kFrameGap = 105;
constexpr int kBoxLeft = 240;
constexpr int kFirstBoxTop = 480;
constexpr int kBoxPitch = 360;
constexpr int kSubOptionLeft = 720;
constexpr int kSubOptionHeight = 450;

// The L-shaped line that ties a sub-option to the box above it: down from below the parent's
// box, then right towards the sub-option.
class Connector : public QWidget {
public:
    explicit Connector(QWidget* parent) : QWidget(parent) {
        setFixedSize(twips(kSubOptionLeft - kBoxLeft), twips(kSubOptionHeight));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const int x = twips(360 - kBoxLeft);
        const int bottom = twips(2160 - 1920);
        painter.drawLine(x, 0, x, bottom);
        painter.drawLine(x, bottom, twips(600 - kBoxLeft), bottom);
    }
};

// The false and true lines of a run switch.
std::pair<QString, QString> linesOf(const RunRow& run) {
    if (!run.scriptName)
        return {QString::fromUtf8(kAreaListOff), QString::fromUtf8(kAreaListOn)};
    const QString line = QStringLiteral("Scripts.") + QString::fromUtf8(run.scriptName);
    return {line + QStringLiteral(" = false;"), line + QStringLiteral(" = true;")};
}

} // namespace

HuntingDialog::HuntingDialog(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form2"),
                     ORV_TEXT("orv::HuntingDialog", "사냥터 설정")) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(twips(kMargin), twips(kMargin), twips(kMargin), twips(kMargin));
    row->setSpacing(twips(kFrameGap));

    std::array<QVBoxLayout*, kFrames.size()> columns{};
    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        auto* frame = new QGroupBox(QString::fromUtf8(kFrames[i].caption), this);
        frame->setObjectName(QString::fromUtf8(kFrames[i].name));
        columns[i] = new QVBoxLayout(frame);
        columns[i]->setContentsMargins(twips(kBoxLeft), twips(kFirstBoxTop - kBoxPitch / 2), 0, 0);
        columns[i]->setSpacing(0);
        row->addWidget(frame);
    }

    // Boxes are made in box order; a sub-option follows right after its parent.
    auto addRun = [this, &columns](const RunRow& run) {
        auto* box = new QCheckBox(QString::fromUtf8(run.caption), this);
        box->setObjectName(QString::fromUtf8(run.box));
        auto [falseLine, trueLine] = linesOf(run);
        SwitchBinding* binding =
            m_switches.add(new SwitchBinding(box, m_document, m_services, falseLine, trueLine));
        // A run's step reads "바알 사냥: 꺼짐 → 켜짐".
        binding->setLabel(QString::fromUtf8(run.caption) + u8(" 사냥"));
        QVBoxLayout* column = columns[static_cast<std::size_t>(run.frame - 1)];
        if (!run.parent) {
            box->setMinimumHeight(twips(kBoxPitch));
            column->addWidget(box);
            return;
        }
        box->setMinimumHeight(twips(kSubOptionHeight));
        auto* indented = new QHBoxLayout;
        indented->setSpacing(0);
        indented->addWidget(new Connector(this));
        indented->addWidget(box);
        column->addLayout(indented);
    };
    std::vector<const RunRow*> subOptions;
    for (const RunRow& run : kRuns)
        if (run.parent)
            subOptions.push_back(&run);
    for (const RunRow& run : kRuns) {
        if (run.parent)
            continue;
        addRun(run);
        for (const RunRow* sub : subOptions)
            if (qstrcmp(sub->parent, run.box) == 0)
                addRun(*sub);
    }
    for (QVBoxLayout* column : columns)
        column->addStretch(1);
    // Each frame is as large as drawn, or larger where the font needs more room.
    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        QWidget* frame = columns[i]->parentWidget();
        frame->setMinimumSize(frame->minimumSizeHint().expandedTo(
            QSize(twips(kFrames[i].width), twips(kFrameHeight))));
    }

    resize(twips(9240), twips(5355));
}

void HuntingDialog::refreshFromScript() {
    // In box order, whatever the order on screen; one reading of the script for all.
    WindowFill fill;
    for (const RunRow& run : kRuns)
        if (SwitchBinding* binding = m_switches.find(QString::fromUtf8(run.box)))
            fill.addTick(binding);
    fill.fill(m_document.plainText());
}

void addHuntingSettings(KnownSettings& known) {
    for (const RunRow& run : kRuns) {
        auto [falseLine, trueLine] = linesOf(run);
        known.addSwitch({QString::fromUtf8(run.caption) + u8(" 사냥"), falseLine, trueLine});
    }
}

} // namespace orv

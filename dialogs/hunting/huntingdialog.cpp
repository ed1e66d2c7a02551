#include "dialogs/hunting/huntingdialog.h"
#include "catalog/settingscatalog.h"
#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "text/u8.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace orv {

namespace {

// The window's texts are translated in this context; the tables' literals are written with it.
constexpr const char* kContext = "orv::HuntingDialog";

// One run switch: its box, the act frame it stands in, its caption and the setting it switches
// (the catalog's: its lines, and what its steps call it, "바알 사냥: 꺼짐 → 켜짐"). A row with
// a parent stands indented below that box as its sub-option.
struct RunRow {
    const char* box;
    int frame;
    const char* caption;
    const char* setting;
    const char* parent = nullptr;
};

// Captions are the names players know; where they differ from the script name (Griswold,
// the ancient sewers, Kurast), the script name is what the bot reads. The box captioned after
// Griswold switches the Rakanishu run; the Summoner's sub-option the area list.
constexpr std::array<RunRow, 41> kRuns{{
    {"Check1", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "불타는 시체"), "Scripts.Corpsefire"},
    {"Check2", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "머설리엄"), "Scripts.Mausoleum"},
    {"Check3", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "그리스월드"), "Scripts.Rakanishu"},
    {"Check4", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "지하통로"),
     "Scripts.UndergroundPassage"},
    {"Check5", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "콜드크로우"), "Scripts.Coldcrow"},
    {"Check6", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "트리스트럼"), "Scripts.Tristram"},
    {"Check7", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "피트"), "Scripts.Pit"},
    {"Check8", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "트리헤드"), "Scripts.Treehead"},
    {"Check9", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "스미스"), "Scripts.Smith"},
    {"Check10", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "본애쉬"), "Scripts.BoneAsh"},
    {"Check11", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "카운테스"), "Scripts.Countess"},
    {"Check12", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "안다리엘"), "Scripts.Andariel"},
    {"Check13", 1, QT_TRANSLATE_NOOP("orv::HuntingDialog", "카우"), "Scripts.Cows"},
    {"Check14", 2, QT_TRANSLATE_NOOP("orv::HuntingDialog", "라다먼트"), "Scripts.Radament"},
    {"Check15", 2, QT_TRANSLATE_NOOP("orv::HuntingDialog", "콜드웜"), "Scripts.Coldworm"},
    {"Check16", 2, QT_TRANSLATE_NOOP("orv::HuntingDialog", "고대하수도"), "Scripts.AncientTunnels"},
    {"Check17", 2, QT_TRANSLATE_NOOP("orv::HuntingDialog", "소환술사"), "Scripts.Summoner"},
    {"Check18", 2, QT_TRANSLATE_NOOP("orv::HuntingDialog", "탈라샤무덤"), "Scripts.Tombs"},
    {"Check19", 2, QT_TRANSLATE_NOOP("orv::HuntingDialog", "듀리엘"), "Scripts.Duriel"},
    {"Check20", 2, QT_TRANSLATE_NOOP("orv::HuntingDialog", "소환술사 전체사냥"),
     "Config.ClearAnyArea.AreaList", "Check17"},
    {"Check21", 3, QT_TRANSLATE_NOOP("orv::HuntingDialog", "스톰트리"), "Scripts.Stormtree"},
    {"Check22", 3, QT_TRANSLATE_NOOP("orv::HuntingDialog", "쿠라스트"), "Scripts.KurastTemples"},
    {"Check23", 3, QT_TRANSLATE_NOOP("orv::HuntingDialog", "아이스호크"), "Scripts.Icehawk"},
    {"Check24", 3, QT_TRANSLATE_NOOP("orv::HuntingDialog", "엔두구"), "Scripts.Endugu"},
    {"Check25", 3, QT_TRANSLATE_NOOP("orv::HuntingDialog", "트라빈컬"), "Scripts.Travincal"},
    {"Check26", 3, QT_TRANSLATE_NOOP("orv::HuntingDialog", "메피스토"), "Scripts.Mephisto"},
    {"Check27", 4, QT_TRANSLATE_NOOP("orv::HuntingDialog", "외각대초원"), "Scripts.OuterSteppes"},
    {"Check28", 4, QT_TRANSLATE_NOOP("orv::HuntingDialog", "이주얼"), "Scripts.Izual"},
    {"Check29", 4, QT_TRANSLATE_NOOP("orv::HuntingDialog", "헤파스토"), "Scripts.Hephasto"},
    {"Check30", 4, QT_TRANSLATE_NOOP("orv::HuntingDialog", "디아블로"), "Scripts.Diablo"},
    {"Check31", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "핀들스킨"), "Scripts.Pindleskin"},
    {"Check32", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "니라트하크"), "Scripts.Nihlathak"},
    {"Check33", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "엘드리치"), "Scripts.Eldritch"},
    {"Check34", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "아이백"), "Scripts.Eyeback"},
    {"Check35", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "샤프투쓰"), "Scripts.SharpTooth"},
    {"Check36", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "어배던"), "Scripts.Abaddon"},
    {"Check37", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "프로즌스타인"), "Scripts.Frozenstein"},
    {"Check38", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "본소우"), "Scripts.Bonesaw"},
    {"Check39", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "스냅치프"), "Scripts.Snapchip"},
    {"Check40", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "월드쓰론"), "Scripts.Worldstone"},
    {"Check41", 5, QT_TRANSLATE_NOOP("orv::HuntingDialog", "바알"), "Scripts.Baal"},
}};

struct FrameRow {
    const char* name;
    const char* caption;
    int width; // twips
};

constexpr std::array<FrameRow, 5> kFrames{{
    {"Frame1", QT_TRANSLATE_NOOP("orv::HuntingDialog", "액트1"), 1695},
    {"Frame2", QT_TRANSLATE_NOOP("orv::HuntingDialog", "액트2"), 1815},
    {"Frame3", QT_TRANSLATE_NOOP("orv::HuntingDialog", "액트3"), 1695},
    {"Frame4", QT_TRANSLATE_NOOP("orv::HuntingDialog", "액트4"), 1695},
    {"Frame5", QT_TRANSLATE_NOOP("orv::HuntingDialog", "액트5"), 1695},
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

} // namespace

HuntingDialog::HuntingDialog(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form2"),
                     ORV_TEXT("orv::HuntingDialog", "사냥터 설정")) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(twips(kMargin), twips(kMargin), twips(kMargin), twips(kMargin));
    row->setSpacing(twips(kFrameGap));

    std::array<QVBoxLayout*, kFrames.size()> columns{};
    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        auto* frame = new QGroupBox(this);
        ui::keep(frame, "title", UiText{kContext, kFrames[i].caption});
        frame->setObjectName(QString::fromUtf8(kFrames[i].name));
        columns[i] = new QVBoxLayout(frame);
        // Room on the right too: a caption as wide as the frame (a wider face, a translation)
        // makes the frame grow instead of touching, or running over, its border.
        columns[i]->setContentsMargins(twips(kBoxLeft), twips(kFirstBoxTop - kBoxPitch / 2),
                                       twips(kBoxLeft / 2), 0);
        columns[i]->setSpacing(0);
        row->addWidget(frame);
    }

    // Boxes are made in box order; a sub-option follows right after its parent.
    auto addRun = [this, &columns](const RunRow& run) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::fromUtf8(run.box));
        ui::keep(box, "text", UiText{kContext, run.caption});
        const CatalogSetting& setting = SettingsCatalog::instance().setting(run.setting);
        SwitchBinding* binding = m_switches.add(
            new SwitchBinding(box, m_document, m_services, setting.falseLine, setting.trueLine));
        // A run's step reads "바알 사냥: 꺼짐 → 켜짐".
        binding->setLabel(setting.label());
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
        keepDrawnSize(frame, QSize(twips(kFrames[i].width), twips(kFrameHeight)));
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

} // namespace orv

/*
 * Builders shared by the dynamics pages. BuildMeterPanel makes a panel with a level meter, an
 * activity lamp and its label on outputs, and a column of scale labels. BuildBarColumn and
 * BuildUpDownCell lay out one parameter inside a given rectangle. Object names are a stem from a
 * table or a Parameter plus the caller's tail or suffix. Vertical placement in a meter panel comes
 * from one of three fixed layouts. Each builder returns a struct of pointers to widgets parented
 * to the widget or panel it was given.
 */
#include "editors/pages/DynamicsKit.h"

#include "editors/pages/PageKit.h"

#include "platform/Label.h"
#include "platform/Panel.h"

#include <array>

namespace kt58::pages::dynamics {

namespace {

using namespace kit;

// The object-name stem and caption of one scale label.
struct ScaleMark {
    const char* stem;
    const char* caption;
};

// Vertical positions inside one meter panel. lampTop and lampLabelTop are read only for outputs,
// so the input layout holds -1 there.
struct ScaleLayout {
    int meterTop, meterHeight, lampTop, lampLabelTop;
    std::array<int, 9> marks;  // tops in the order of the marks below; -1 = no such mark
};

// The order here must match ScaleLayout::marks and the index of controls.marks.
constexpr std::array<ScaleMark, 9> Marks = {{{"lbClip", "Clip"},
                                             {"lb12", "+12"},
                                             {"lb5", "+5"},
                                             {"lb0", "0"},
                                             {"lbN5", "-5"},
                                             {"lbN15", "-15"},
                                             {"lbN20", "-20"},
                                             {"lbN30", "-30"},
                                             {"lbN60", "-60"}}};

// Tops at the design size; the window's layout moves them when it grows.
constexpr ScaleLayout InputLayout{32, 208, -1, -1, {36, 59, 82, 105, 129, 152, 175, 198, 222}};
// The -1 at index 6 leaves outputs without the "-20" label.
constexpr ScaleLayout OutputPageLayout{43, 185, 18, 22, {45, 68, 91, 115, 138, 161, -1, 184, 208}};
constexpr ScaleLayout OutputChannelLayout{55, 185, 31, 35, {58, 81, 105, 128, 151, 175, -1, 198, 222}};

}  // namespace

MeterPanelControls BuildMeterPanel(QWidget& parent, const QString& panelName, const QString& tail,
                                   const QString& header, QRect geometry, MeterSide side, bool pageMeter,
                                   const QString& lampCaption)
{
    MeterPanelControls controls;
    auto* panel = controls.plLevel = MakePanel(&parent, panelName, geometry, "meterPanel");
    // Inputs always use InputLayout, whatever pageMeter is. Outputs choose by pageMeter.
    const ScaleLayout& layout = side == MeterSide::Input ? InputLayout
                                : pageMeter              ? OutputPageLayout
                                                         : OutputChannelLayout;
    const int width = geometry.width();
    // The header sits 1 pixel from the top only on an output page meter, and 6 pixels down
    // otherwise.
    const QRect headerBox(2, pageMeter && side == MeterSide::Output ? 1 : 6, width - 4, 16);
    // Only the page meter's header gets an object name and is kept in lbHead. A channel's header
    // is unnamed and not returned.
    Label* title = pageMeter ? MakeLabel(panel, "lbHead" + tail, header, headerBox, 0, "sectionTitle")
                             : MakeText(panel, header, headerBox, "sectionTitle");
    title->setAlignment(Qt::AlignCenter);
    if (pageMeter) controls.lbHead = title;

    controls.pbLevel = MakeLevelMeter(panel, "pbLevel" + tail, {6, layout.meterTop, 14, layout.meterHeight},
                                      side == MeterSide::Input ? MeterKind::Input : MeterKind::Output);
    // On inputs pbLimit and lbLimit are left as the struct's defaults.
    if (side == MeterSide::Output) {
        controls.pbLimit = MakeLevelMeter(panel, "pbLimit" + tail, {6, layout.lampTop, 14, 22}, MeterKind::Lamp);
        controls.lbLimit = MakeLabel(panel, "lbLimit" + tail, lampCaption,
                                     {22, layout.lampLabelTop, width - 23, 14}, 0, "scale");
    }
    for (std::size_t i = 0; i < Marks.size(); ++i) {
        // A skipped mark leaves its controls.marks entry untouched.
        if (layout.marks[i] < 0) continue;
        controls.marks[i] = MakeLabel(panel, QLatin1String(Marks[i].stem) + tail,
                                      QString::fromLatin1(Marks[i].caption),
                                      {22, layout.marks[i], width - 23, 14}, 0, "scale");
    }
    return controls;
}

DynamicsBarControls BuildBarColumn(QWidget& parent, const Parameter& p, const QString& suffix, int tag,
                                   QRect column)
{
    DynamicsBarControls controls;
    // The caption takes the top 16 pixels of the column. The bar runs from 18 pixels below the top
    // to 28 above the bottom. The edit fills the last 24 pixels.
    auto* label = controls.label = MakeLabel(&parent, QLatin1String(p.labelStem) + suffix, QString::fromUtf8(p.caption),
                            {column.left(), column.top(), column.width(), 16}, tag);
    label->setAlignment(Qt::AlignCenter);
    // Example: column {4, 26, 54, 186} gives barTop 44, barHeight 140, and bar left (4+57)/2 - 13
    // = 17. The edit top is bottom() - 23 = 211 - 23 = 188.
    const int barTop = column.top() + 18;
    const int barHeight = column.height() - 18 - 28;
    controls.bar = MakeTrackBar(&parent, QLatin1String(p.controlStem) + suffix,
                                {column.center().x() - 13, barTop, 28, barHeight}, p.min, p.max, 10,
                                p.position, tag);
    controls.edit = MakeValueEdit(&parent, QLatin1String(p.editStem) + suffix,
                                  {column.left(), column.bottom() - 23, column.width(), 24},
                                  QString::fromUtf8(p.text), false, tag);
    return controls;
}

DynamicsStepControls BuildUpDownCell(QWidget& parent, const Parameter& p, const QString& suffix, int tag,
                                     QRect cell)
{
    DynamicsStepControls controls;
    controls.label = MakeLabel(&parent, QLatin1String(p.labelStem) + suffix, QString::fromUtf8(p.caption),
                               {cell.left(), cell.top(), cell.width(), 16}, tag);
    // The edit takes the cell width less 18, and the 16-pixel up-down follows 2 pixels after it.
    // For an 80-pixel cell the edit is 62 wide and the up-down starts at left + 64.
    const int editWidth = cell.width() - 18;
    controls.edit = MakeValueEdit(&parent, QLatin1String(p.editStem) + suffix,
                                  {cell.left(), cell.top() + 18, editWidth, 24}, QString::fromUtf8(p.text),
                                  false, tag);
    controls.upDown = MakeUpDown(&parent, QLatin1String(p.controlStem) + suffix,
                                 {cell.left() + editWidth + 2, cell.top() + 18, 16, 24}, p.min, p.max,
                                 p.position, tag);
    return controls;
}

}  // namespace kt58::pages::dynamics

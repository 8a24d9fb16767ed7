#include "controls/TMyPEQ.h"

#include "platform/DropDownList.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <QAbstractButton>
#include <QLabel>

namespace kt58 {

namespace {

constexpr int NumberLabelLeft = 8;
constexpr int NumberLabelWidth = 20;
constexpr int TitleTop = 15;
constexpr int SpinWidth = 20;
constexpr int SpinInset = 2;  // spin buttons sit inside the right end of their field
constexpr int FewRowsHeight = 18;  // number labels and spins of a table of four rows or fewer

BandTableStyle PeqStyle()
{
    namespace colour = SharedDefinitions::Colour;
    BandTableStyle style;
    style.rowCount = TMyPEQ::RowCount;
    style.width = TMyPEQ::ConstructedWidth;
    style.height = TMyPEQ::ConstructedHeight;
    style.typeNames = {"Peak", "Low Shelf", "High Shelf"};
    style.initialType = 1;  // the lists open on "Low Shelf"
    style.titles = {"EQ", "Frequency", "Q", "Gain", "Type"};
    // Ten background colours for fifteen rows: rows 10 to 14 start the cycle again.
    style.numberColours = {colour::Red,  colour::Yellow,  colour::Fuchsia, colour::Aqua, colour::Lime,
                           colour::Blue, colour::SkyBlue, colour::Purple,  colour::Teal, colour::Maroon};
    style.numberColourRole = QPalette::Window;
    style.numberPointSize = 0;
    style.bypass = BandTableStyle::Bypass::CheckBox;
    style.bypassCaption = QStringLiteral("ByPass");
    style.spinFrames = false;
    style.frequencyShowsRowIndex = false;
    style.colourShownRowsOnly = false;
    style.rowCountChange = BandTableStyle::RowCountChange::Repaints;
    style.rules.gainStepsPerDb = 2;
    style.rules.gainForm = GainForm::Shortest;
    style.rules.snap = FrequencySnap::FifteenSignificant;
    style.rules.commaEndsNumber = false;
    style.rules.qHeldToTableRange = false;
    style.rules.wholeBandGainRounds = false;
    style.rules.singlePrecision = true;
    return style;
}

}  // namespace

TMyPEQ::TMyPEQ(QWidget* parent) : BandTableCore(PeqStyle(), parent)
{
    // The spin buttons sit inside their fields; the text keeps clear of them.
    for (int i = 0; i < RowCount; ++i)
        for (ValueEdit* edit : RowAt(i).edit) edit->setTextMargins(0, 0, SpinWidth + SpinInset, 0);
    LayOut(true);
}

void TMyPEQ::LayOut(bool constructing)
{
    RecordLayoutSize();
    const int rows = GetChannelNumber();
    const int colW = (width() - 84) / 5;
    const int rowH = (height() - rows - 30) / (rows + 1);
    const bool fewRows = !constructing && rows <= 4;
    const int numberHeight = fewRows ? FewRowsHeight : rowH - 2;
    const int spinHeight = fewRows ? FewRowsHeight : rowH - 1;

    // The titles take the size of their text.
    for (int i = 0; i < TitleCount(); ++i) {
        QLabel* title = Title(i);
        title->adjustSize();
        title->move(i == 0 ? NumberLabelLeft : i * 12 + (i - 1) * colW + 33, TitleTop);
        title->setVisible(true);
    }

    const int left0 = NumberLabelLeft + NumberLabelWidth;
    const std::array<int, FieldCount> editLeft{left0 + 12, left0 + colW + 24, left0 + 2 * colW + 36};
    for (int i = 0; i < RowCount; ++i) {
        if (i >= rows) {
            ParkRow(i);
            continue;
        }
        Row& row = RowAt(i);
        const int labelTop = rowH * (i + 1) + 2 * i + 17;
        row.number->setGeometry(NumberLabelLeft, labelTop, NumberLabelWidth, numberHeight);
        row.number->setVisible(true);
        for (std::size_t f = 0; f < FieldCount; ++f) {
            ValueEdit* edit = row.edit[f];
            // The frequency field stands one pixel lower than the rest of its row.
            edit->setGeometry(editLeft[f], f == 0 ? labelTop : labelTop - 1, colW, rowH);
            edit->setVisible(true);
            row.spin[f]->setGeometry(edit->x() + edit->width() - SpinWidth - SpinInset, edit->y() + 2, SpinWidth,
                                     spinHeight);
            row.spin[f]->setVisible(true);
        }
        row.typeList->setGeometry(left0 + 3 * colW + 48, labelTop - 1, colW, rowH);
        row.typeList->setVisible(true);
        row.bypassControl->setGeometry(left0 + 4 * colW + 60, labelTop - 1, colW - 20, rowH);
        row.bypassControl->setVisible(true);
    }
}

}  // namespace kt58

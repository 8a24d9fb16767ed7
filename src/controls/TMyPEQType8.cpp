/*
 * Builds the channel-page table's style and passes through the constructor's count of rows whose
 * controls are made at once. It also exposes the language setters and getters over the stored
 * names.
 */
#include "controls/TMyPEQType8.h"

namespace kt58 {

namespace {

BandTableStyle Type8Style(int builtRows)
{
    BandTableStyle style;
    style.rowCount = TMyPEQType8::RowCount;
    style.builtRows = builtRows;
    style.fontPixelSize = 13;
    // Shown until the owner installs the names of its language.
    style.typeNames = {" Peak       ", " Low Shelf  ", " High Shelf ", " LPF -6dB   ", " LPF -12dB  ",
                       " HPF -6dB   ", " HPF -12dB  ", " Allpass 1  ", " Allpass 2  "};
    style.titles = BandTableTitles();
    style.numberColours = BandTableColours::FourteenCycle();
    style.bypassCaption = DefaultBypassCaption();
    return style;
}

}  // namespace

TMyPEQType8::TMyPEQType8(QWidget* parent, int builtRows) : BandTablePanel(Type8Style(builtRows), parent) {}

// The text comes first here, but the index comes first in SetTypeName.
void TMyPEQType8::SetEqTypeString(const QString& text, int i) { SetTypeName(i, text); }

void TMyPEQType8::SetBypassString(const QString& text) { SetBypassCaption(text); }

// An index outside 0..8 returns an empty string; for example, i = 9 gives "".
QString TMyPEQType8::GetEqTypeString(int i) const { return i >= 0 && i < TypeCount ? TypeNames()[i] : QString(); }

}  // namespace kt58

#pragma once

#include <QDialog>

#include <array>
#include <functional>

namespace kt58 {

class BitmapButton;
class GroupBox;
class Image;
class Label;
class LinkSelectionHost;

// Chooses, for every channel, the channel of its side it follows: one row per channel, one
// column per possible head (the channel itself and the lower channels of its side). Each row
// has exactly one button down. A row that follows another channel takes that channel out of
// the heads later rows may choose, and rows that had chosen it head themselves again. Set turns
// the rows into link masks, copying a head's settings onto the channels that newly join it, and
// brings the window back in step with the device; Exit drops choices not applied. The window's
// refresh from the model keeps the buttons in step with the model's masks. GUI thread only.
class TfmLinkSel : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    TfmLinkSel(LinkSelectionHost& host, Translate translate, QWidget* parent = nullptr);

    // Presses, in the head's column, every row from the head's own down whose bit the mask
    // holds (bit k = channel k of the head's side) and runs its click; rows whose bit is clear
    // keep their choice.
    void SetColumn(int head, int mask);
    // For every channel in order: its overlays on the other pages are offered when its row
    // heads itself, and then its page button shows its own name.
    void RefreshOverlays();
    // Every member's page button names its head ("B=A").
    void RefreshCaptions();

    // The click of every button of a row but the first of each side; row is the row's
    // ChannelIndex, the sender's Tag its column within the side.
    void rzbBLinkInAClick(BitmapButton* sender, int row);
    void bnSetClick();
    void bnExitClick();
    // Closing the window drops choices not applied, as Exit does.
    void reject() override { bnExitClick(); }

    // The button by which row chooses head (ChannelIndex, one side, head <= row); nullptr for
    // no such pair.
    BitmapButton* Button(int row, int head) const;
    // A row choice was made since the dialog was last shown.
    bool Changed() const { return changed; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildSide(bool inputs);

    LinkSelectionHost& host;
    Translate translate;
    GroupBox* rzgLinkSelIn = nullptr;
    GroupBox* rzgLinkSelOut = nullptr;
    std::array<GroupBox*, 9> rowBoxes{};          // rzgLinkSel<S>, by ChannelIndex
    std::array<Label*, 9> headings{};             // lbLinkSel<S>, by the column's ChannelIndex
    std::array<Image*, 9> columns{};              // rzsLinkSel<S>
    std::array<std::array<BitmapButton*, 9>, 9> buttons{};  // [row][head], ChannelIndex
    BitmapButton* bnSet = nullptr;
    BitmapButton* bnExit = nullptr;
    bool changed = false;
};

}  // namespace kt58

#pragma once

#include <QDialog>

#include <functional>

namespace kt58 {

class BitmapButton;
class ChannelCopyHost;
class DropDownList;
class GroupBox;
class Image;
class Label;

// Copies the settings of one input onto another, or of one output onto another: each Copy
// press makes one copy (through the host, which re-reads the device or refills the window
// afterwards) and the dialog stays open; the lists keep their choice between showings. They
// are pick-only lists, and a copy needs an entry chosen in both. GUI thread only.
class TfmCopy : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    TfmCopy(ChannelCopyHost& host, Translate translate, QWidget* parent = nullptr);

    // Both Copy buttons: Tag 0 the input row, Tag 1 the output row.
    void bnInChCopyClick(QObject* sender);
    void bnExitClick();

    DropDownList& InSource() const { return *cbInSource; }
    DropDownList& InDestination() const { return *cbInDestination; }
    DropDownList& OutSource() const { return *cbOutSource; }
    DropDownList& OutDestination() const { return *cbOutDestination; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One side's row: its box, the two lists with "=>" between them and its Copy button.
    void BuildRow(bool inputs);

    ChannelCopyHost& host;
    Translate translate;
    Image* imLinkSelIn = nullptr;
    GroupBox* GroupBox1 = nullptr;
    GroupBox* GroupBox2 = nullptr;
    DropDownList* cbInSource = nullptr;
    DropDownList* cbInDestination = nullptr;
    DropDownList* cbOutSource = nullptr;
    DropDownList* cbOutDestination = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    BitmapButton* bnInChCopy = nullptr;
    BitmapButton* bnOutChCopy = nullptr;
    BitmapButton* bnExit = nullptr;
};

}  // namespace kt58

#pragma once

#include <QDialog>

#include <functional>

namespace kt58 {

class BitmapButton;
class ChannelNameHost;
class Label;
class NameEntry;

// Renames one channel (the Matrix page's name labels open it). OK or Enter takes the typed
// text as the channel's 8 name bytes (cut on a character boundary, NUL-padded), shows what was
// kept, closes and hands the name to the host; Cancel sends nothing. GUI thread only.
class TfmChannelName : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    TfmChannelName(ChannelNameHost& host, Translate translate, QWidget* parent = nullptr);

    // 0..8; shows "InA :" .. "Out6 :".
    void SetChannel(int channel);
    int Channel() const { return channel; }
    // The name as the caller shows it, trailing blanks and carriage returns removed.
    void SetName(const QString& name);

    void btnOKClick();
    void bnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { bnCancelClick(); }

private:
    ChannelNameHost& host;
    Translate translate;
    int channel = 0;
    Label* lbChannelName = nullptr;
    Label* lbChannel = nullptr;
    NameEntry* edName = nullptr;
    BitmapButton* btnOK = nullptr;
    BitmapButton* bnCancel = nullptr;
};

}  // namespace kt58

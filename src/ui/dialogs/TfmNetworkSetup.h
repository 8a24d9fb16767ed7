#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

namespace kt58 {

class BitmapButton;
class GroupBox;
class Label;
class NetworkSetupHost;
class RadioButton;
class ValueEdit;

// The device ID (1..250) and the device's network address. Set applies both at once or
// nothing: an ID or an address octet that is empty, not a number or out of range is refused
// with a message, and neither is applied. The address is only read while the editor is offline
// with the manual setting; online, Set changes the ID only. GUI thread only.
class TfmNetworkSetup : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    TfmNetworkSetup(NetworkSetupHost& host, Translate translate, QWidget* parent = nullptr);

    // What the main window's menu item does before showing the dialog: with the link up the
    // address group and the mode buttons are disabled; with the link up or the automatic
    // setting, the four octet fields and the ID field are greyed too.
    void SetLinkUp(bool linkUp);

    void bnSetClick();
    void bnExitClick();
    void rbManualSettingClick();
    void rbAutoSettingClick();
    // Leaving an octet field (or Enter in it): 256 or more becomes 255.
    void edIpExit(ValueEdit* edit);
    // Leaving the ID field (or Enter in it): above 250 becomes 250, 0 becomes 1.
    void edIdExit();

    // A decimal ID of 1..250, digits only.
    static std::optional<int> ParseDeviceId(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ValueEdit* MakeNumberEdit(QWidget* parent, const QString& name, QRect geometry);
    void SetOctetsEnabled(bool on);
    void RefuseId();

    NetworkSetupHost& host;
    Translate translate;
    GroupBox* gbIpSetting = nullptr;
    GroupBox* gbIdSetting = nullptr;
    std::array<ValueEdit*, 4> edIp{};
    RadioButton* rbManualSetting = nullptr;
    RadioButton* rbAutoSetting = nullptr;
    Label* lbMessage = nullptr;
    ValueEdit* edId = nullptr;
    BitmapButton* bnSet = nullptr;
    BitmapButton* bnExit = nullptr;
};

}  // namespace kt58

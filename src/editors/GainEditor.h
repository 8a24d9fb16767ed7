#pragma once

#include <QObject>

namespace kt58 {

class EditorHost;
class LUnitControl;
class LinkEditor;
namespace pages {
struct PageAreaControls;
}

// Gain, mute and polarity of every channel, in two places kept equal: the channel page's gain
// box and its "Backup" twin on the Gain page. Operating either stores the value in the model
// (which sends it) and shows it on the channel's whole link group. Each handler serves one kind
// of control of all nine channels and reads the channel from the sender's Tag. GUI thread only.
class GainEditor {
public:
    // Connects the controls of both pages to the handlers below.
    GainEditor(EditorHost& host, const pages::PageAreaControls& pages, LinkEditor& links);

    // Gain sliders of the channel pages and of the Gain page.
    void isGainInAChange(QObject* sender);
    void isGainBackupInAChange(QObject* sender);
    // Mute and polarity buttons (clicks only: a down state set by the program raises none).
    void rzbMuteInAClick(QObject* sender);
    void rzbMuteBackupInAClick(QObject* sender);
    void rzbPhaseInAClick(QObject* sender);
    void rzbPhaseBackupInAClick(QObject* sender);

    // The channel's gain, polarity or mute from the model on both pages. Sends nothing; the
    // caller raises the updating flag.
    void ShowGain(int channel, const LUnitControl& model);
    void ShowPolarity(int channel, const LUnitControl& model);
    void ShowMute(int channel, const LUnitControl& model);

private:
    void GainChanged(QObject* sender, bool backup);
    void MuteClicked(QObject* sender, bool backup);
    void PhaseClicked(QObject* sender, bool backup);

    EditorHost& host;
    const pages::PageAreaControls& pages;
    LinkEditor& links;
    // Receiver of the control connections: they end with this editor, before the controls go.
    QObject connections;
};

}  // namespace kt58

/*
 * Holds a pointer to each of the main window's dialogs, plus accessors that return each dialog by
 * reference under a role name. Only forward declarations are needed, since the struct stores
 * pointers and returns references. That lets a file include it without the dialog headers.
 */
#pragma once

namespace kt58 {

class TfmAbout;
class TfmChannelName;
class TfmChNameList;
class TfmCopy;
class TfmExit;
class TfmFactory;
class TfmHidData;
class TfmInformation;
class TfmLinkSel;
class TfmLockPassWord;
class TfmLockSetup;
class TfmMemo;
class TfmNetwork;
class TfmNetworkSetup;
class TfmPeqRst;
class TfmProcess;
class TfmRecallPreset;
class TfmRs232Code;
class TfmRs232CodeEnglish;
class TfmStorePreset;
class TfmTest;

// The main window's dialogs, each made once at start-up as a child of the window (whose QWidget
// base deletes them); null until the window has built them. The session's screen, the dialogs'
// hosts and the tests reach a dialog here rather than through the window.
struct MainDialogs {
    TfmNetwork* fmNetwork = nullptr;
    TfmNetworkSetup* fmNetworkSetup = nullptr;
    TfmInformation* fmInformation = nullptr;
    // fmAbout and fmMemo have no accessor below; they are reached through the field itself.
    TfmAbout* fmAbout = nullptr;
    TfmMemo* fmMemo = nullptr;
    TfmHidData* fmHidData = nullptr;
    TfmFactory* fmFactory = nullptr;
    TfmProcess* fmProcess = nullptr;
    TfmLockPassWord* fmLockPassWord = nullptr;
    TfmExit* fmExit = nullptr;
    TfmStorePreset* fmStorePreset = nullptr;
    TfmRecallPreset* fmRecallPreset = nullptr;
    TfmChannelName* fmChannelName = nullptr;
    TfmChNameList* fmChNameList = nullptr;
    TfmLockSetup* fmLockSetup = nullptr;
    TfmTest* fmTest = nullptr;
    TfmRs232Code* fmRs232Code = nullptr;
    TfmRs232CodeEnglish* fmRs232CodeEnglish = nullptr;
    TfmPeqRst* fmPeqRst = nullptr;
    TfmLinkSel* fmLinkSel = nullptr;
    TfmCopy* fmCopy = nullptr;

    // Each accessor dereferences its pointer unchecked, so it may be called only after the window
    // has built that dialog.
    TfmExit& ExitDialog() const { return *fmExit; }
    // The role names differ from the class names: the connection dialog is TfmNetwork, the frame
    // trace is TfmHidData, and the code documents are the two Rs232 dialogs.
    TfmNetwork& ConnectionDialog() const { return *fmNetwork; }
    TfmNetworkSetup& NetworkSetupDialog() const { return *fmNetworkSetup; }
    TfmInformation& InformationDialog() const { return *fmInformation; }
    TfmProcess& ProgressDialog() const { return *fmProcess; }
    TfmFactory& FactoryDialog() const { return *fmFactory; }
    TfmHidData& FrameTraceWindow() const { return *fmHidData; }
    TfmLockPassWord& PanelPasswordDialog() const { return *fmLockPassWord; }
    TfmStorePreset& StorePresetDialog() const { return *fmStorePreset; }
    TfmRecallPreset& RecallPresetDialog() const { return *fmRecallPreset; }
    TfmChannelName& ChannelNameDialog() const { return *fmChannelName; }
    TfmChNameList& ChannelNameListDialog() const { return *fmChNameList; }
    TfmLockSetup& LockSetupDialog() const { return *fmLockSetup; }
    TfmTest& TestToneDialog() const { return *fmTest; }
    TfmRs232Code& ChineseCodeDocument() const { return *fmRs232Code; }
    TfmRs232CodeEnglish& EnglishCodeDocument() const { return *fmRs232CodeEnglish; }
    TfmPeqRst& EqResetDialog() const { return *fmPeqRst; }
    TfmLinkSel& LinkSelectionDialog() const { return *fmLinkSel; }
    TfmCopy& ChannelCopyDialog() const { return *fmCopy; }
};

}  // namespace kt58

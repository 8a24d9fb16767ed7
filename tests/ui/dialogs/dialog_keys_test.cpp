// Return and Escape in the question, message and name dialogs: Return presses the focused button,
// else the default one (OK, Yes, Set); Escape presses Cancel. A name edit passes Enter on, once.
#include "platform/BitmapButton.h"
#include "ui/dialogs/TfmAbout.h"
#include "ui/dialogs/TfmChNameList.h"
#include "ui/dialogs/TfmChannelName.h"
#include "ui/dialogs/TfmExit.h"
#include "ui/dialogs/TfmFactory.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmPeqRst.h"
#include "ui/dialogs/TfmStoreName.h"

#include "DialogFixture.h"
#include "DialogHosts.h"

#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <memory>

using namespace kt58;

namespace {

// Public so that the free builder functions below can reach the log, the host, Translate and the
// parent.
class DialogKeysTest : public kt58::test::DialogTest {
public:  // the case table builds its dialogs through these
    // What a dialog did, in order: its own signals, then "accepted" or "rejected" when it closed.
    QStringList log;
    kt58::test::DeviceHost host;

    using DialogTest::Translate;
    QWidget* Parent() const { return parent.get(); }

    // Appends accepted or rejected when the dialog finishes. The dialog is the connection's
    // context, so the connection ends when the dialog is destroyed.
    void LogClosing(QDialog& dialog)
    {
        QObject::connect(&dialog, &QDialog::finished, &dialog,
                         [this](int result) { log << (result == QDialog::Accepted ? "accepted" : "rejected"); });
    }
};

struct KeyCase {
    const char* what;
    // Builds and shows the dialog, its outcomes logged; returns the widget that has the focus.
    std::function<std::pair<std::unique_ptr<QDialog>, QWidget*>(DialogKeysTest&)> open;
    Qt::Key key;
    QStringList expected;
    std::vector<int> renamed = {};  // the channels whose names went to the device
};

// Logs the closing, shows the dialog and makes it the active window so that key clicks reach it.
// With a focus name it focuses that child, otherwise the dialog itself is the target.
std::pair<std::unique_ptr<QDialog>, QWidget*> Shown(DialogKeysTest& t, std::unique_ptr<QDialog> dialog,
                                                    const char* focus = nullptr)
{
    t.LogClosing(*dialog);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QWidget* focused = dialog.get();
    if (focus) {
        focused = dialog->findChild<QWidget*>(QString::fromLatin1(focus));
        focused->setFocus();
    }
    return {std::move(dialog), focused};
}

// Each builder returns a lambda, so every table row opens a fresh dialog.
auto Exit()
{
    return [](DialogKeysTest& t) {
        auto dialog = std::make_unique<TfmExit>(t.Translate(), t.Parent());
        // The lambdas capture the fixture by reference, and the fixture outlives every dialog a
        // case creates.
        QObject::connect(dialog.get(), &TfmExit::confirmed, [&t] { t.log << "confirmed"; });
        QObject::connect(dialog.get(), &TfmExit::cancelled, [&t] { t.log << "cancelled"; });
        return Shown(t, std::move(dialog));
    };
}

auto Factory()
{
    return [](DialogKeysTest& t) {
        auto dialog = std::make_unique<TfmFactory>(t.Translate(), t.Parent());
        QObject::connect(dialog.get(), &TfmFactory::factoryResetRequested, [&t] { t.log << "reset"; });
        return Shown(t, std::move(dialog));
    };
}

auto EqReset(const char* focus = nullptr)
{
    return [focus](DialogKeysTest& t) {
        auto dialog = std::make_unique<TfmPeqRst>(t.Translate(), t.Parent());
        // Channel 4, so Return must emit the reset signal carrying 4.
        dialog->SetChannel(4);
        QObject::connect(dialog.get(), &TfmPeqRst::peqResetRequested, [&t](int ch) { t.log << QStringLiteral("reset %1").arg(ch); });
        return Shown(t, std::move(dialog), focus);
    };
}

auto Information()
{
    return [](DialogKeysTest& t) {
        auto dialog = std::make_unique<TfmInformation>(t.Translate(), t.Parent());
        dialog->SetMessage(QStringLiteral("You Must Connect First !!"));
        return Shown(t, std::move(dialog));
    };
}

auto About()
{
    return [](DialogKeysTest& t) { return Shown(t, std::make_unique<TfmAbout>(t.Translate(), t.Parent())); };
}

auto PresetName(TfmStoreName::Mode mode)
{
    return [mode](DialogKeysTest& t) {
        auto dialog = std::make_unique<TfmStoreName>(t.Translate(), t.Parent());
        dialog->SetMode(mode);
        dialog->SetPresetIndex(5);
        dialog->SetName(QStringLiteral("Stage"));
        QObject::connect(dialog.get(), &TfmStoreName::confirmed,
                         [&t](int index, const NameBytes14&) { t.log << QStringLiteral("confirmed %1").arg(index); });
        auto shown = Shown(t, std::move(dialog));
        // FormActivate places the focus; the key then goes to whichever widget holds it, or to the
        // dialog if none does.
        static_cast<TfmStoreName&>(*shown.first).FormActivate();
        shown.second = QApplication::focusWidget() ? QApplication::focusWidget() : shown.first.get();
        return shown;
    };
}

auto ChannelNameList()
{
    return [](DialogKeysTest& t) {
        auto dialog = std::make_unique<TfmChNameList>(t.host, t.Translate(), t.Parent());
        auto shown = Shown(t, std::move(dialog), "edMatrixChNameInB");
        // With InB changed to Vocal, Return must rename channel 1 only.
        static_cast<QLineEdit*>(shown.second)->setText(QStringLiteral("Vocal"));
        return shown;
    };
}

auto ChannelName()
{
    return [](DialogKeysTest& t) {
        auto dialog = std::make_unique<TfmChannelName>(t.host, t.Translate(), t.Parent());
        // Return in edName must rename channel 2 exactly once, not again through the dialog's
        // default button.
        dialog->SetChannel(2);
        dialog->SetName(QStringLiteral("Guitar"));
        return Shown(t, std::move(dialog), "edName");
    };
}

TEST_F(DialogKeysTest, ReturnPressesTheDefaultButtonAndEscapeCancels)
{
    // The expected lists also fix the order of events. For the exit question, finished fires
    // before confirmed; for both resets, the reset signal comes before finished. On Return, the
    // name dialogs log only confirmed, with no accepted or rejected.
    const KeyCase cases[] = {
        {"exit question, Return", Exit(), Qt::Key_Return, {"accepted", "confirmed"}},
        {"exit question, keypad Enter", Exit(), Qt::Key_Enter, {"accepted", "confirmed"}},
        {"exit question, Escape", Exit(), Qt::Key_Escape, {"rejected", "cancelled"}},
        {"factory reset, Return", Factory(), Qt::Key_Return, {"reset", "accepted"}},
        {"factory reset, Escape", Factory(), Qt::Key_Escape, {"rejected"}},
        {"EQ reset, Return", EqReset(), Qt::Key_Return, {"reset 4", "accepted"}},
        {"EQ reset, Escape", EqReset(), Qt::Key_Escape, {"rejected"}},
        {"EQ reset, Return on the focused Cancel", EqReset("btnCancel"), Qt::Key_Return, {"rejected"}},
        {"information, Return", Information(), Qt::Key_Return, {"accepted"}},
        {"information, Escape", Information(), Qt::Key_Escape, {"rejected"}},
        {"about, Return", About(), Qt::Key_Return, {"accepted"}},
        {"recall name, Return", PresetName(TfmStoreName::Mode::Recall), Qt::Key_Return, {"confirmed 5"}},
        {"recall name, Escape", PresetName(TfmStoreName::Mode::Recall), Qt::Key_Escape, {"rejected"}},
        {"store name, Enter in the name: once", PresetName(TfmStoreName::Mode::Store), Qt::Key_Return, {"confirmed 5"}},
        {"channel name list, Return", ChannelNameList(), Qt::Key_Return, {"accepted"}, {1}},
        {"channel name list, Escape", ChannelNameList(), Qt::Key_Escape, {"rejected"}},
        {"channel name, Enter in the name: once", ChannelName(), Qt::Key_Return, {"accepted"}, {2}},
    };
    // The host is shared by all rows, so its renamed list is cleared with the log on every pass.
    for (const KeyCase& c : cases) {
        log.clear();
        host.renamed.clear();
        // The dialog is destroyed at the end of each pass, which removes its logging connections
        // with it.
        auto [dialog, focused] = c.open(*this);
        // Keypad Enter is only a keypad key when sent with KeypadModifier.
        QTest::keyClick(focused, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(log.join(QStringLiteral(", ")).toStdString(), c.expected.join(QStringLiteral(", ")).toStdString()) << c.what;
        EXPECT_EQ(host.renamed, c.renamed) << c.what;
    }
}

}  // namespace

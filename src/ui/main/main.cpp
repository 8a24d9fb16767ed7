// Program entry of the editor.
#include "common/SharedDefinitions.h"
#include "ui/main/ApplicationSetup.h"
#include "ui/main/SingleInstance.h"
#include "ui/main/TfmMain.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {

// Builds the string from an explicit length, so the text does not need a terminating null.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// An exception that reaches the event loop is shown to the user instead of ending the program.
class EditorApplication : public QApplication {
public:
    using QApplication::QApplication;

    // Shows the message, then returns false, so the event counts as unhandled and the event loop
    // keeps running.
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            Show(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            // Exceptions that are not std::exception show an empty message.
            Show(QString());
        }
        return false;
    }

    static void Show(const QString& message)
    {
        // The box has no parent and takes the application's name as its title.
        QMessageBox::critical(nullptr, applicationName(), message);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    EditorApplication app(argc, argv);
    kt58::SetUpApplication(app);

    kt58::SingleInstance instance(kt58::SingleInstance::KeyFor(Latin1(kt58::SharedDefinitions::ProgramTitle)));
    // A second copy of the program exits at once with status 0 and opens no window.
    if (instance.AnotherIsRunning()) return 0;

    // Exceptions from building the window or from leaving exec are shown as well, and main still
    // returns 0.
    try {
        kt58::TfmMain window;
        // The callback restores a minimized window, then raises it and gives it focus.
        instance.OnRaise([&window] {
            if (window.isMinimized()) window.showNormal();
            window.raise();
            window.activateWindow();
        });
        window.show();
        app.exec();
    } catch (const std::exception& e) {
        EditorApplication::Show(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        EditorApplication::Show(QString());
    }
    return 0;
}

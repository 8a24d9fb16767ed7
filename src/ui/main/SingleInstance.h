#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace kt58 {

// Keeps one copy of the editor per user: the first copy listens on a local socket named after
// the program title; a later copy finds it, asks it to come forward and ends without showing a
// window of its own.
class SingleInstance : public QObject {
public:
    explicit SingleInstance(QString key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another copy answered (it has been asked to come forward); otherwise this copy
    // now listens for later ones.
    bool AnotherIsRunning();
    // Called when a later copy asks this one to come forward.
    void OnRaise(std::function<void()> raise) { raiseWindow = std::move(raise); }

    // The socket name for a program title, for the current user.
    static QString KeyFor(const QString& title);

private:
    void OnNewConnection();

    QString key;
    QLocalServer* server = nullptr;
    std::function<void()> raiseWindow;
};

}  // namespace kt58

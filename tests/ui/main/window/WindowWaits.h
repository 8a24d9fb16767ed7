#pragma once

#include "ui/dialogs/TfmInformation.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kt58::test {

// Does something once a window shows (a modal one among them), from inside its own loop.
inline void WhenShown(QWidget& window, std::function<void()> action)
{
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [poll, &window, action] {
        if (!window.isVisible()) return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start(5);
}

// Answers every message that shows while it lives, in the information dialog or a standard
// message box, with OK and keeps its text; afterAnswer, when given, runs once the message is
// answered, with its text.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(std::function<void(const QString&)> afterAnswer = {})
    {
        QObject::connect(&poll, &QTimer::timeout, &poll, [this, afterAnswer] {
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget* window : windows) {
                if (!window->isVisible()) continue;
                QString text;
                if (auto* box = qobject_cast<QMessageBox*>(window)) {
                    text = box->text();
                    standardBoxTexts << text;
                    box->done(QMessageBox::Ok);
                } else if (auto* information = qobject_cast<TfmInformation*>(window)) {
                    text = information->Message();
                    information->btnOKClick();
                } else {
                    continue;
                }
                texts << text;
                if (afterAnswer) afterAnswer(text);
            }
        });
        poll.start(5);
    }

    QStringList texts;
    // Those of them that came in a standard message box instead of the editor's own dialog.
    QStringList standardBoxTexts;

private:
    QTimer poll;
};

}  // namespace kt58::test

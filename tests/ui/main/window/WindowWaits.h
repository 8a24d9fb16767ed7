#pragma once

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

// Answers every message box that shows while it lives with OK and keeps its text; afterAnswer,
// when given, runs once the box is answered, with its text.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(std::function<void(const QString&)> afterAnswer = {})
    {
        QObject::connect(&poll, &QTimer::timeout, &poll, [this, afterAnswer] {
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget* window : windows) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (!box || !box->isVisible()) continue;
                const QString text = box->text();
                texts << text;
                box->done(QMessageBox::Ok);
                if (afterAnswer) afterAnswer(text);
            }
        });
        poll.start(5);
    }

    QStringList texts;

private:
    QTimer poll;
};

}  // namespace kt58::test

#pragma once

#include "ui/main/Translator.h"
#include "editors/pages/PageStyle.h"

#include "WidgetTestApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kt58::test {

// The dialogs' surroundings: the string tables (English selected), the window's look and a
// parent, as the main window is the parent of every dialog.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidgetApp();
        pages::InstallWindowLook();
        parent = std::make_unique<QWidget>();
    }

    std::function<QString(const QString&)> Translate()
    {
        return [this](const QString& key) { return translator.Translate(key); };
    }
    QString Text(const char* key) const { return translator.Translate(QString::fromLatin1(key)); }
    void SelectChinese() { translator.Select(Translator::Language::ChineseGB); }

    // Types text into a widget key by key, any script (QTest::keyClicks takes Latin-1 only).
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
            QCoreApplication::sendEvent(widget, &release);
        }
    }

    // Runs the event loop until the condition holds or the time is up.
    static bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > timeoutMs) return false;
            QTest::qWait(2);
        }
        return true;
    }

    Translator translator;
    std::unique_ptr<QWidget> parent;
};

}  // namespace kt58::test

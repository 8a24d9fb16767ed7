#pragma once

#include "FakeEditorHost.h"
#include "WidgetTestApp.h"
#include "pages/PageHost.h"

#include "editors/Editors.h"
#include "editors/pages/DelayLineLabel.h"
#include "editors/pages/PageBarControls.h"
#include "editors/pages/PageIndex.h"
#include "platform/BitmapButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <QMap>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace kt58::test {

// The page bar as the link services use it: the sixteen page buttons and the link button.
class TestPageBar {
public:
    TestPageBar() : bar(std::make_unique<QWidget>())
    {
        for (int page = 0; page < pages::PageCount; ++page) {
            auto* button = controls.rzbMenu[std::size_t(page)] = new BitmapButton(QString::fromLatin1(pages::PageName(page)), bar.get());
            button->setObjectName(QStringLiteral("rzbMenu") + QString::fromLatin1(pages::PageName(page)));
            SetTag(button, page);
        }
        controls.rzbMenuLink = new BitmapButton(QStringLiteral("OffLine"), bar.get());
        controls.rzbMenuLink->setFocusPolicy(Qt::StrongFocus);
    }

    std::unique_ptr<QWidget> bar;
    pages::PageBarControls controls;
};

// The page editors over a page area of their own (each test starts from the controls as built,
// the model in its factory state), with a stand-in for the window that records what is sent.
class LevelsTest : public ::testing::Test {
protected:
    const pages::PageAreaControls& P() const { return pageHost.pages(); }

    // Link masks as the link dialog writes them (a head's mask holds its group, a member's is 0),
    // stored without sending.
    void SetLinkMasks(const std::array<std::uint16_t, 9>& masks)
    {
        host.updating = true;
        for (int ch = 0; ch < 9; ++ch) host.model.SetLinkMask(ch, masks[std::size_t(ch)]);
        host.updating = false;
    }

    // What every named control of the page area shows: positions, texts, down states, captions
    // and places. Two snapshots differ exactly in the controls written between them.
    QMap<QString, QString> Snapshot()
    {
        QMap<QString, QString> shown;
        for (QWidget* w : pageHost.area().findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name.isEmpty()) continue;
            QString state = QStringLiteral("%1,%2 ").arg(w->x()).arg(w->y());
            if (auto* bar = qobject_cast<TrackBar*>(w)) state += QString::number(bar->position());
            else if (auto* upDown = qobject_cast<UpDown*>(w)) state += QString::number(upDown->position());
            else if (auto* edit = qobject_cast<ValueEdit*>(w)) state += edit->text();
            else if (auto* label = qobject_cast<Label*>(w)) state += label->text();
            else if (auto* button = qobject_cast<BitmapButton*>(w))
                state += button->caption() + (button->isDown() ? QStringLiteral(" down") : QString());
            shown.insert(name, state);
        }
        return shown;
    }

    // The names of the controls whose state differs between two snapshots.
    static QStringList Changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
    {
        QStringList names;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value()) names << it.key();
        names.sort();
        return names;
    }

    WidgetAppReady app;
    PageHost pageHost;
    FakeEditorHost host;
    TestPageBar pageBar;
    Editors editors{host, pageHost.pages(), pageBar.controls};
};

}  // namespace kt58::test

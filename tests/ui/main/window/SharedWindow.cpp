#include "SharedWindow.h"

#include "common/Channels.h"
#include "editors/Editors.h"
#include "editors/pages/PageIndex.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/Label.h"
#include "platform/PowerButton.h"

#include <QApplication>
#include <QDialog>
#include <QMetaProperty>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <set>

namespace kt58::test {

namespace {

// Properties of an edit's typing history, not of what it shows.
bool IsEditingHistory(const char* name)
{
    static const std::set<std::string> names{"cursorPosition", "modified",       "undoAvailable", "redoAvailable",
                                             "selectedText",   "hasSelectedText", "cursorMoveStyle"};
    return names.count(name) != 0;
}

std::string Describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The properties a control's own classes declare (QWidget's are described apart).
std::string ShownValues(const QWidget& widget)
{
    std::string values;
    const QMetaObject* meta = widget.metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable() || IsEditingHistory(property.name())) continue;
        const QVariant value = property.read(&widget);
        if (!value.canConvert<QString>()) continue;
        values += std::string(" ") + property.name() + "=" + value.toString().toStdString();
    }
    return values;
}

// Runs the window's deferred work (the one-shot redraw timers a case or the reset started) now.
void RunDeferred(TfmMain& window)
{
    for (QTimer* timer : window.findChildren<QTimer*>()) {
        if (!timer->isActive() || !timer->isSingleShot()) continue;
        const int interval = timer->interval();
        timer->start(0);
        QCoreApplication::processEvents();
        timer->setInterval(interval);
    }
    QCoreApplication::processEvents();
}

}  // namespace

std::vector<std::string> WindowState(TfmMain& window)
{
    std::vector<std::string> lines;
    lines.push_back("page " + std::to_string(window.CurrentPage()) + " language " +
                    Translator::Name(window.Languages().Current()).toStdString() + " size " +
                    std::to_string(window.FormWidth()) + "x" + std::to_string(window.FormHeight()) + " title " +
                    window.windowTitle().toStdString());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &window && top->isVisible()) lines.push_back("open window " + top->objectName().toStdString());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A hidden control is laid out when it shows: only a shown one's place counts.
        // A closed dialog is filled anew when it opens; an open one is listed above.
        if (widget->window() != &window) continue;
        const bool shown = widget->isVisibleTo(&window);
        // A hidden scroll bar's range and steps follow the last layout, not the state.
        if (!shown && qobject_cast<const QScrollBar*>(widget) != nullptr) continue;
        std::string line = std::string(widget->metaObject()->className()) + " " + widget->objectName().toStdString() +
                           (shown ? " shown " + Describe(widget->geometry()) : " hidden") +
                           (widget->isEnabled() ? "" : " disabled") + " hint=" + widget->toolTip().toStdString();
        if (const auto* button = qobject_cast<const BitmapButton*>(widget))
            line += " caption=" + button->caption().toStdString() + (button->isDown() ? " down" : "");
        lines.push_back(line + ShownValues(*widget));
    }
    const LUnitControl& model = window.Model();
    std::string image = "image";
    for (std::uint8_t byte : model.Image().Raw()) image += " " + std::to_string(byte);
    lines.push_back(image);
    for (int preset = 0; preset < LUnitControl::PresetCount; ++preset)
        lines.push_back("preset " + std::to_string(preset) + (model.IsPresetStored(preset) ? " stored " : " free ") +
                        model.GetPresetName(preset));
    // Raising a widget reorders its parent's children: the order of the lines says nothing.
    std::sort(lines.begin(), lines.end());
    return lines;
}

void ReturnToStart(TfmMain& window)
{
    RunDeferred(window);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == &window || !top->isVisible()) continue;
        if (auto* dialog = qobject_cast<QDialog*>(top)) dialog->reject();
        top->hide();
    }
    window.saveFileChooser = nullptr;
    window.openFileChooser = nullptr;
    window.SetExitConfirmed(false);
    if (window.Languages().Current() != Translator::Language::English) window.EnglishClick();
    window.ApplyLanguage();  // every caption again, whatever a case wrote into one
    LUnitControl& model = window.Model();
    model.LoadDefaults();
    model.SetPresetFlags(std::vector<std::uint8_t>(LUnitControl::PresetCount, 0));
    model.ResetPresetNames();
    // A bypassed crossover's slope list keeps its last slope through a refresh; at start each
    // shows the steepest.
    for (const pages::ChannelPageControls& page : window.Frame().pages.channels) {
        for (DropDownList* slope : {page.lowCut.rzcSlop, page.highCut.rzcSlop}) slope->setCurrentIndex(slope->count() - 1);
        // The other channels' curves drawn over this one are a view setting: switched off.
        for (PowerButton* overlay : page.vrbShow)
            if (overlay != nullptr && overlay->isChecked()) overlay->click();
        if (page.vrbEqShowAll->isChecked()) page.vrbEqShowAll->click();
    }
    // A linked channel's button leaves its name on its head's page until the head's own button
    // writes it back.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const pages::ChannelPageControls& page = window.Frame().pages.channels[std::size_t(channel)];
        page.lbFftChannel->setText(QString::fromLatin1(pages::PageName(channel)));
        page.lbGainName->setText(QString::fromLatin1(pages::PageName(channel)));
    }
    window.RefreshFromModel();
    // The chart redraws the refresh started go first, so they cannot draw over the start charts.
    RunDeferred(window);
    // The charts as they start: Out1's compressor and limiter, In A's gate (picked by a click on
    // its header, which also sets the gate meter's head).
    window.PageEditors().dynamics.DrawCompCurve(InputCount);  // Out1
    window.PageEditors().dynamics.DrawLimitCurve(InputCount);
    QTest::mousePress(window.Frame().pages.gate.channels[0].header, Qt::LeftButton);
    QTest::mouseRelease(window.Frame().pages.gate.channels[0].header, Qt::LeftButton);
    // The graphic-EQ page shows In A, as at start (a matrix block label can pick another).
    BitmapButton& geqInA = *window.Frame().pages.geq.inputs[0].rzbGeqSel;
    geqInA.setDown(true);
    geqInA.click();
    window.PageEditors().levels.ClearLevelMeters();
    // Through another page, as clicking the page shown changes nothing: every other page hidden.
    window.Frame().pageBar.rzbMenu[0]->userClick();
    window.Frame().pageBar.rzbMenu[std::size_t(TfmMain::PageGain)]->userClick();
    window.ResizeForm(TfmMain::DesignWidth, TfmMain::DesignHeight);
    RunDeferred(window);
}

std::string StateDifferences(const std::vector<std::string>& start, const std::vector<std::string>& now,
                             std::size_t limit)
{
    std::vector<std::string> gone, added;
    std::set_difference(start.begin(), start.end(), now.begin(), now.end(), std::back_inserter(gone));
    std::set_difference(now.begin(), now.end(), start.begin(), start.end(), std::back_inserter(added));
    std::string text;
    for (std::size_t i = 0; i < gone.size() && i < limit; ++i) text += "\n  at start: " + gone[i].substr(0, 300);
    for (std::size_t i = 0; i < added.size() && i < limit; ++i) text += "\n  now:      " + added[i].substr(0, 300);
    return text;
}

}  // namespace kt58::test

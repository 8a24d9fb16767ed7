#pragma once

#include "editors/pages/PageAreaControls.h"
#include "platform/GroupBox.h"

#include <QString>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace kt58::test {

// The page area of the main window as the page builders see it: sixteen pairs of boxes
// (rzgFft<Page> above, rzgParam<Page> below) at their design places, each filled by its
// builder. Stands in for the window, which is built elsewhere.
class PageHost {
public:
    PageHost();

    // The page area (rzgMain) and its controls, typed.
    QWidget& area() { return *pages_.rzgMain; }
    const pages::PageAreaControls& pages() const { return pages_; }
    // The page names in page-index order: InA..InC, Out1..Out6, Comp, Delay, Gain, Matrix,
    // Gate, Limit, Geq.
    static const QStringList& PageNames();
    QWidget* fftBox(const QString& page) const;
    QWidget* paramBox(const QString& page) const;
    // Shows one page's boxes and hides every other page's.
    void show(const QString& page);

    // Every widget of the area whose name equals name, letter case ignored.
    QList<QWidget*> findAll(const QString& name) const;
    // The one widget of that name (letter case ignored); nullptr when there is not exactly one.
    QWidget* find(const QString& name) const;
    template <class Widget>
    Widget* get(const QString& name) const
    {
        return qobject_cast<Widget*>(find(name));
    }

private:
    std::unique_ptr<QWidget> root_;  // owns the page area
    pages::PageAreaControls pages_;
};

// A suite whose tests share one page host: building the sixteen pages takes a while.
class PageSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static PageHost* host_;
};

}  // namespace kt58::test

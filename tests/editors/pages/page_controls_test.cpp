#include "PageControlList.h"
#include "PageHost.h"

#include "WidgetTestApp.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using kt58::test::Box;
using kt58::test::ExpectedControl;
using kt58::test::Kind;

using PageControls = kt58::test::PageSuite;

// Handlers find controls by composed names, letter case ignored: each name must lead to one
// control of the kind they cast it to, on the page they expect.
TEST_F(PageControls, EveryNameOfTheWindowExistsOnceWithItsKindOnItsPage)
{
    const std::vector<ExpectedControl> expected = kt58::test::ExpectedControls();
    for (const ExpectedControl& control : expected) {
        SCOPED_TRACE(control.name.toStdString());
        const QList<QWidget*> found = host_->findAll(control.name);
        ASSERT_EQ(found.size(), 1);
        QWidget* widget = found.front();
        EXPECT_TRUE(widget->inherits(kt58::test::ClassName(control.kind)))
            << "is a " << widget->metaObject()->className() << ", expected "
            << kt58::test::ClassName(control.kind);
        QWidget* box = control.box == Box::Fft ? host_->fftBox(control.page)
                                               : host_->paramBox(control.page);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isAncestorOf(widget)) << "not inside the " << control.page.toStdString()
                                               << (control.box == Box::Fft ? " curve box" : " control box");
    }
}

// The list itself: no name twice, letter case ignored (else a lookup could not be unique).
TEST_F(PageControls, TheListHoldsNoNameTwice)
{
    const std::vector<ExpectedControl> expected = kt58::test::ExpectedControls();
    QSet<QString> seen;
    for (const ExpectedControl& control : expected) seen.insert(control.name.toLower());
    EXPECT_EQ(static_cast<std::size_t>(seen.size()), expected.size());
}

// A control named with a handler prefix but missing from the list is a misspelt name that no
// handler would ever find (the neighbouring controls' own insides are not looked at).
TEST_F(PageControls, NoControlCarriesAHandlerNameOutsideTheList)
{
    QSet<QString> expected;
    for (const ExpectedControl& control : kt58::test::ExpectedControls())
        expected.insert(control.name.toLower());
    const QStringList prefixes = {"is", "cvd", "rzb", "rzc", "rzg", "rzs", "lb", "ud", "vrb",
                                  "pb", "fftDraw", "peqPeq", "pl", "im", "ip", "sp", "rb"};
    const char* foreignKinds[] = {"kt58::TMyPEQType8", "kt58::LMyFFTDrawHpLp6dB",
                                  "kt58::LProgressBar", "kt58::ValueEdit", "kt58::DropDownList"};
    for (QWidget* widget : host_->area().findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || expected.contains(name.toLower())) continue;
        if (name.startsWith(QLatin1String("rzgFft")) || name.startsWith(QLatin1String("rzgParam")))
            continue;  // the window's own page boxes
        bool inside = false;
        for (QWidget* parent = widget->parentWidget(); parent && !inside; parent = parent->parentWidget())
            for (const char* kind : foreignKinds) inside = inside || parent->inherits(kind);
        if (inside) continue;
        for (const QString& prefix : prefixes) {
            const bool looksLikeControl = name.startsWith(prefix) && name.size() > prefix.size() &&
                                          name.at(prefix.size()).isUpper();
            EXPECT_FALSE(looksLikeControl) << name.toStdString() << " is not a name of the window";
        }
    }
}

}  // namespace

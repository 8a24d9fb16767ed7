/*
 * Builds the page area under an owned root widget, sizes the root to enclose it, puts a dark
 * backdrop behind it and starts with the Gain page showing. Page boxes are found by the position
 * of a page name in PageNames, so that order must match the order of pages_.fftBoxes and
 * pages_.paramBoxes. Name lookups search every descendant of rzgMain with letter case ignored.
 * PageSuite keeps one host for a whole suite, created after WidgetApp() and deleted at teardown.
 */
#include "PageHost.h"

#include "WidgetTestApp.h"

#include "editors/pages/PageStyle.h"

#include "platform/GroupBox.h"

namespace kt58::test {

PageHost::PageHost() : root_(std::make_unique<QWidget>())
{
    root_->setObjectName(QStringLiteral("PageHostRoot"));
    pages::InstallWindowLook();
    pages_ = pages::BuildPageArea(*root_);
    QWidget& area = *pages_.rzgMain;
    // QRect::bottomRight is inclusive, hence the +1: an area at (10,20) of 100 x 50 ends at
    // (109,69), giving a 110 x 70 root.
    root_->resize(area.geometry().bottomRight().x() + 1, area.geometry().bottomRight().y() + 1);
    // A dark backdrop behind the area, as a sibling: a palette on the area itself would reach
    // every control on the pages that draws with the platform style.
    auto* backdrop = new QWidget(root_.get());
    backdrop->setGeometry(area.geometry());
    backdrop->setAutoFillBackground(true);
    QPalette palette = backdrop->palette();
    palette.setColor(QPalette::Window, QColor(0x15, 0x18, 0x1c));
    backdrop->setPalette(palette);
    // Sends the backdrop below its siblings, so the page area is drawn over it.
    backdrop->lower();
    show(QStringLiteral("Gain"));
}

const QStringList& PageHost::PageNames()
{
    static const QStringList names = {
        QStringLiteral("InA"),  QStringLiteral("InB"),   QStringLiteral("InC"),
        QStringLiteral("Out1"), QStringLiteral("Out2"),  QStringLiteral("Out3"),
        QStringLiteral("Out4"), QStringLiteral("Out5"),  QStringLiteral("Out6"),
        QStringLiteral("Comp"), QStringLiteral("Delay"), QStringLiteral("Gain"),
        QStringLiteral("Matrix"), QStringLiteral("Gate"), QStringLiteral("Limit"),
        QStringLiteral("Geq")};
    return names;
}

QWidget* PageHost::fftBox(const QString& page) const
{
    const qsizetype index = PageNames().indexOf(page);
    // An unknown name gives index -1 and so nullptr, never an out-of-range read.
    return index < 0 ? nullptr : pages_.fftBoxes[std::size_t(index)];
}

QWidget* PageHost::paramBox(const QString& page) const
{
    const qsizetype index = PageNames().indexOf(page);
    return index < 0 ? nullptr : pages_.paramBoxes[std::size_t(index)];
}

QList<QWidget*> PageHost::findAll(const QString& name) const
{
    // The test's own index of the controls' names: every widget below the page area.
    QList<QWidget*> found;
    for (QWidget* widget : pages_.rzgMain->findChildren<QWidget*>()) {
        if (widget->objectName().compare(name, Qt::CaseInsensitive) == 0) found << widget;
    }
    return found;
}

QWidget* PageHost::find(const QString& name) const
{
    const QList<QWidget*> found = findAll(name);
    // A name that matches two widgets (say one spelt in other letter case) counts as missing, just
    // like no match.
    return found.size() == 1 ? found.front() : nullptr;
}

void PageHost::show(const QString& page)
{
    for (const QString& other : PageNames()) {
        // Every name passed here comes from PageNames, so the lookups always find a box; a page
        // argument outside that list hides every box.
        fftBox(other)->setVisible(other == page);
        paramBox(other)->setVisible(other == page);
    }
}

PageHost* PageSuite::host_ = nullptr;

void PageSuite::SetUpTestSuite()
{
    // WidgetApp() runs before the host builds any widget.
    WidgetApp();
    host_ = new PageHost;
}

void PageSuite::TearDownTestSuite()
{
    delete host_;
    host_ = nullptr;
}

}  // namespace kt58::test

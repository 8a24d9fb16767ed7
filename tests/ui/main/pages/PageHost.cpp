/*
 * Builds a stand-alone page area for page tests: one styled top widget holds a pair of group
 * boxes, one for the FFT and one for the parameters, for each name in PageNames. The matching page
 * builder fills each pair. show makes exactly one pair visible. The find helpers search every
 * descendant by object name, ignoring case. PageSuite creates one host when a suite starts and
 * deletes it when the suite ends, so all tests in a suite share the same widgets.
 */
#include "PageHost.h"

#include "WidgetTestApp.h"

#include "ui/main/pages/PageBuilders.h"
#include "ui/main/pages/PageGeometry.h"
#include "ui/main/pages/PageStyle.h"

#include "platform/GroupBox.h"

namespace kt58::test {

// The area owns the boxes as Qt children, so destroying area_ destroys every page.
PageHost::PageHost() : area_(std::make_unique<QWidget>())
{
    area_->setObjectName(QStringLiteral("rzgMain"));
    area_->resize(1112, 629);
    area_->setStyleSheet(pages::StyleSheet());
    // With autofill on, the area paints its background in the palette's Window colour set below.
    area_->setAutoFillBackground(true);
    QPalette palette = area_->palette();
    palette.setColor(QPalette::Window, QColor(0x15, 0x18, 0x1c));
    area_->setPalette(palette);

    for (const QString& page : PageNames()) {
        auto* fft = new GroupBox(area_.get());
        fft->setObjectName("rzgFft" + page);
        fft->setGeometry(QRect(pages::FftBoxPosition, pages::FftBoxSize));
        auto* param = new GroupBox(area_.get());
        param->setObjectName("rzgParam" + page);
        param->setGeometry(QRect(pages::ParamBoxPosition, pages::ParamBoxSize));
        // Indices 0 to 8 are InA to Out6 in PageNames order and become channel pages with that
        // index; for example, Out1 builds channel page 3.
        const qsizetype index = PageNames().indexOf(page);
        if (index <= 8)
            pages::BuildChannelPage(*fft, *param, static_cast<int>(index));
        else if (page == QLatin1String("Comp"))
            pages::BuildCompPage(*fft, *param);
        else if (page == QLatin1String("Delay"))
            pages::BuildDelayPage(*fft, *param);
        else if (page == QLatin1String("Gain"))
            pages::BuildGainPage(*fft, *param);
        else if (page == QLatin1String("Matrix"))
            pages::BuildMatrixPage(*fft, *param);
        else if (page == QLatin1String("Gate"))
            pages::BuildGatePage(*fft, *param);
        else if (page == QLatin1String("Limit"))
            pages::BuildLimitPage(*fft, *param);
        else if (page == QLatin1String("Geq"))
            pages::BuildGeqPage(*fft, *param);
    }
    // The host starts with Gain showing and every other page hidden.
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
    // Limited to direct children, so only the box itself can match and no widget nested in a page
    // can.
    return area_->findChild<QWidget*>("rzgFft" + page, Qt::FindDirectChildrenOnly);
}

QWidget* PageHost::paramBox(const QString& page) const
{
    return area_->findChild<QWidget*>("rzgParam" + page, Qt::FindDirectChildrenOnly);
}

QList<QWidget*> PageHost::findAll(const QString& name) const
{
    QList<QWidget*> found;
    for (QWidget* widget : area_->findChildren<QWidget*>()) {
        // Matches ignore case, so "Btnok" would find a widget named "btnOK" on any page.
        if (widget->objectName().compare(name, Qt::CaseInsensitive) == 0) found << widget;
    }
    return found;
}

QWidget* PageHost::find(const QString& name) const
{
    const QList<QWidget*> found = findAll(name);
    // Returns null both when nothing matches and when a name occurs on more than one page.
    return found.size() == 1 ? found.front() : nullptr;
}

void PageHost::show(const QString& page)
{
    for (const QString& other : PageNames()) {
        fftBox(other)->setVisible(other == page);
        paramBox(other)->setVisible(other == page);
    }
}

PageHost* PageSuite::host_ = nullptr;

// The widget application must exist before the host creates any widget.
void PageSuite::SetUpTestSuite()
{
    WidgetApp();
    host_ = new PageHost;
}

void PageSuite::TearDownTestSuite()
{
    // Resetting to null after the delete stops the next suite's setup from seeing a stale pointer.
    delete host_;
    host_ = nullptr;
}

}  // namespace kt58::test

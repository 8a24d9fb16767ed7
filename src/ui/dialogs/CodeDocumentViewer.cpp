/*
 * Shows an HTML document from the program's resources in a fixed-width label on a page inside a
 * scroll area. The constructor reads the text and builds the widgets. LayOutDocument fills and
 * sizes the label once, at the first showing or the first accessor call. FormResize places it
 * whenever the window's size changes. Keys go through keyPressEvent, wheel turns on the viewport
 * and both bars through eventFilter, and the bar's own arrow and page clicks are resized by
 * SmoothStep. Closing restores the normal state and the reopen size.
 */
#include "ui/dialogs/CodeDocumentViewer.h"

#include "ui/dialogs/DialogStyle.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

// Resources of a static library must be registered by name from the global namespace.
static void InitDocumentResources()
{
    Q_INIT_RESOURCE(docs);
}

namespace kt58 {

namespace {

// Space kept right of the document, so a horizontally scrolled page ends a little past the text.
constexpr int RightMargin = 20;

QString ReadResource(const QString& path)
{
    // Called before every read so a path in the docs resource is found.
    InitDocumentResources();
    QFile file(path);
    // A missing or unreadable resource gives an empty document rather than an error.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

}  // namespace

int CodeDocumentViewer::DocumentLeft(int windowWidth)
{
    // Width 700 gives 50; width 900 gives (900 - 750) / 2 + 50 = 125. At exactly 750 both branches
    // give 50, so the edge does not jump.
    return windowWidth < CentringWidth ? DocumentMargin : (windowWidth - CentringWidth) / 2 + DocumentMargin;
}

CodeDocumentViewer::CodeDocumentViewer(const QString& objectName, const QString& caption, QSize startSize,
                                       const QString& documentPath, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      html(ReadResource(documentPath))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    ApplyDialogStyle(*this);
    setProperty("styleRole", QStringLiteral("document"));

    scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("sbDocument"));
    scroller->setFrameShape(QFrame::NoFrame);
    // The page is sized by hand in FormResize and LayOutDocument, not by the area.
    scroller->setWidgetResizable(false);
    // Keys reach the window, whose rules scroll; the area's own key handling stays out.
    scroller->setFocusPolicy(Qt::NoFocus);
    page = new QWidget;
    page->setObjectName(QStringLiteral("pgDocument"));
    RTFLabel = new QLabel(page);
    RTFLabel->setObjectName(QStringLiteral("RTFLabel"));
    RTFLabel->setTextFormat(Qt::RichText);
    RTFLabel->setWordWrap(true);
    RTFLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RTFLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    // A fixed width makes heightForWidth below return the height the wrapped text needs.
    RTFLabel->setFixedWidth(DocumentWidth);
    scroller->setWidget(page);
    // The vertical bar scrolls smoothly: its arrows move about a tenth of the visible height and a
    // click beside the thumb the visible height less that tenth, whatever the window's size.
    connect(scroller->verticalScrollBar(), &QScrollBar::actionTriggered, this, &CodeDocumentViewer::SmoothStep);
    // Wheel events on the viewport and on both bars go to eventFilter, so the wheel always moves
    // by LineStep.
    for (QObject* target : {static_cast<QObject*>(scroller->viewport()), static_cast<QObject*>(scroller->verticalScrollBar()),
                            static_cast<QObject*>(scroller->horizontalScrollBar())})
        target->installEventFilter(this);

    resize(startSize);
    // Places the label for the first size; the page height uses the label's height before layout
    // until LayOutDocument runs.
    FormResize();
}

void CodeDocumentViewer::LayOutDocument() const
{
    // laidOut is mutable so the const accessors can trigger the first layout.
    if (laidOut) return;
    laidOut = true;
    RTFLabel->setText(html);
    RTFLabel->setFixedHeight(RTFLabel->heightForWidth(DocumentWidth));
    // Keeps the width FormResize chose; only the height follows the text, with DocumentTop above
    // and below.
    page->resize(page->width(), RTFLabel->height() + 2 * DocumentTop);
}

QString CodeDocumentViewer::DocumentHtml() const { return html; }

QLabel& CodeDocumentViewer::Document() const
{
    LayOutDocument();
    return *RTFLabel;
}

QScrollBar& CodeDocumentViewer::VerticalBar() const
{
    LayOutDocument();
    return *scroller->verticalScrollBar();
}

QScrollBar& CodeDocumentViewer::HorizontalBar() const
{
    LayOutDocument();
    return *scroller->horizontalScrollBar();
}

void CodeDocumentViewer::showEvent(QShowEvent* event)
{
    LayOutDocument();
    QDialog::showEvent(event);
}

void CodeDocumentViewer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void CodeDocumentViewer::FormResize()
{
    scroller->setGeometry(rect());
    const int left = DocumentLeft(width());
    RTFLabel->move(left, DocumentTop);
    // In a 600-pixel window the page is 50 + 630 + 20 = 700 wide, so the horizontal bar reaches
    // the text's right end.
    page->resize(left + DocumentWidth + RightMargin, RTFLabel->height() + 2 * DocumentTop);
}

// At least 1 so a tiny viewport still scrolls; a 300-pixel viewport gives 30.
int CodeDocumentViewer::SmoothLineStep() const { return std::max(1, scroller->viewport()->height() / 10); }

void CodeDocumentViewer::SmoothStep(int action)
{
    // Emitted before the bar takes its new value: value() is still the old one.
    QScrollBar& vertical = VerticalBar();
    const int line = SmoothLineStep();
    // A page step leaves one line step of the old view on screen: 300 visible gives 270.
    const int page = std::max(1, scroller->viewport()->height() - line);
    switch (action) {
    // Setting the slider position here replaces the step the bar was about to take.
    case QAbstractSlider::SliderSingleStepAdd: vertical.setSliderPosition(vertical.value() + line); break;
    case QAbstractSlider::SliderSingleStepSub: vertical.setSliderPosition(vertical.value() - line); break;
    case QAbstractSlider::SliderPageStepAdd: vertical.setSliderPosition(vertical.value() + page); break;
    case QAbstractSlider::SliderPageStepSub: vertical.setSliderPosition(vertical.value() - page); break;
    // Drags and jumps to either end keep the bar's own behaviour.
    default: break;
    }
}

void CodeDocumentViewer::FormKeyDown(int key)
{
    QScrollBar& vertical = VerticalBar();
    QScrollBar& horizontal = HorizontalBar();
    switch (key) {
    // Page keys move by the whole window height, not the viewport's; the bar clamps values past
    // either end.
    case Qt::Key_PageUp: vertical.setValue(vertical.value() - height()); break;
    case Qt::Key_PageDown: vertical.setValue(vertical.value() + height()); break;
    case Qt::Key_Left: horizontal.setValue(horizontal.value() - LineStep); break;
    case Qt::Key_Up: vertical.setValue(vertical.value() - LineStep); break;
    case Qt::Key_Right: horizontal.setValue(horizontal.value() + LineStep); break;
    case Qt::Key_Down: vertical.setValue(vertical.value() + LineStep); break;
    default: break;
    }
}

void CodeDocumentViewer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        FormKeyDown(event->key());
        // Accepted so QDialog's own key handling does not also act on them.
        event->accept();
        return;
    default:
        // Every other key, Escape among them, keeps the dialog's normal handling.
        QDialog::keyPressEvent(event);
    }
}

void CodeDocumentViewer::FormMouseWheelUp() { VerticalBar().setValue(VerticalBar().value() - LineStep); }
void CodeDocumentViewer::FormMouseWheelDown() { VerticalBar().setValue(VerticalBar().value() + LineStep); }

bool CodeDocumentViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        // With Shift some systems turn the wheel into a horizontal one: it still scrolls up or down.
        const int turn = delta.y() != 0 ? delta.y() : delta.x();
        if (turn > 0) FormMouseWheelUp();
        else if (turn < 0) FormMouseWheelDown();
        // Every wheel event is consumed, even one with no turn, so the area never scrolls by its
        // own step.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CodeDocumentViewer::FormClose()
{
    // Back to the normal state first so ReopenSize is the size shown at the next opening.
    setWindowState(Qt::WindowNoState);
    resize(ReopenSize);
}

void CodeDocumentViewer::done(int result)
{
    // Runs after the dialog has closed and its result is set.
    QDialog::done(result);
    FormClose();
}

}  // namespace kt58

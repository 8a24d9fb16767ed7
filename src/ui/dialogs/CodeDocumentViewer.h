#pragma once

#include <QDialog>
#include <QSize>

class QLabel;
class QScrollArea;
class QScrollBar;

namespace kt58 {

// A scrolling window with one control-code document: formatted text with its pictures, 630
// pixels wide, kept horizontally centred once the window is 750 pixels wide. The keys and the
// mouse wheel scroll by the window's own rules (the arrows by 30 pixels, Page Up and Page Down
// by the window's height, the wheel by 30 pixels whatever its distance); closing sets the window
// back to its normal size for the next showing. The English and Chinese viewers differ only in
// caption, first size and document.
class CodeDocumentViewer : public QDialog {
    Q_OBJECT

public:
    static constexpr int DocumentWidth = 630;
    static constexpr int DocumentMargin = 50;  // left edge in a narrow window
    static constexpr int CentringWidth = 750;  // from this window width on the document is centred
    static constexpr int DocumentTop = 16;
    static constexpr int LineStep = 30;        // arrow keys and wheel, pixels
    static constexpr QSize ReopenSize{755, 666};

    // The document's left edge in a window of that width.
    static int DocumentLeft(int windowWidth);

    // The document as written (HTML), and as shown (laid out at the first showing or look).
    QString DocumentHtml() const;
    QLabel& Document() const;
    QScrollBar& VerticalBar() const;
    QScrollBar& HorizontalBar() const;

    // What an arrow of the vertical scroll bar moves: a tenth of the visible height.
    int SmoothLineStep() const;

    void FormResize();
    // Qt key codes; any key but the arrows and the page keys does nothing.
    void FormKeyDown(int key);
    void FormMouseWheelUp();
    void FormMouseWheelDown();
    void FormClose();

    void done(int result) override;

protected:
    CodeDocumentViewer(const QString& objectName, const QString& caption, QSize startSize,
                       const QString& documentPath, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the document into its label and sizes the page to it, once: laying out the rich text
    // is most of what the window costs, and the window may never be opened.
    void LayOutDocument() const;
    // The vertical bar's arrow and page clicks, sized from the visible height.
    void SmoothStep(int action);

    QString html;
    QScrollArea* scroller = nullptr;
    QWidget* page = nullptr;
    QLabel* RTFLabel = nullptr;
    mutable bool laidOut = false;
};

}  // namespace kt58

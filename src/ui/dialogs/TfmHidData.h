#pragma once

#include <QDialog>

class QListWidget;

namespace kt58 {

class BitmapButton;

// The frame trace: one line per frame written or received ("COM W 10 02 ...", "NET R ...").
// Shown without waiting; closing only hides it, and it collects lines only while visible. It
// keeps the newest lines up to its limit, so a long session cannot fill the memory.
class TfmHidData : public QDialog {
    Q_OBJECT

public:
    // Roughly the last half hour of level polling; a few megabytes of text at most.
    static constexpr int DefaultLineLimit = 10000;

    explicit TfmHidData(QWidget* parent = nullptr, int lineLimit = DefaultLineLimit);

    // Adds a line at the end while the window is visible; dropped otherwise. Past the limit the
    // oldest line goes.
    void AppendLine(const QString& line);
    void bnClearClick();

    bool IsCollecting() const { return isVisible(); }
    int LineCount() const;
    QString LineAt(int row) const;
    int LineLimit() const { return lineLimit; }

signals:
    // The window was shown (true) or hidden (false): the links need to trace only while it is up.
    void collectingChanged(bool collecting);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QListWidget* hbHidData = nullptr;
    BitmapButton* bnClear = nullptr;
    int lineLimit;
};

}  // namespace kt58

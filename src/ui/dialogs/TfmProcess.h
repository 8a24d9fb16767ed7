#pragma once

#include <QDialog>

#include <functional>

class QStatusBar;

namespace kt58 {

class ProgressBar;

// The progress window of the long device operations: a status text, a bar of 0..maximum and
// always on top of the main window. An operation begins it, shows it (modally through the
// main window's timer, or without waiting), moves it on and closes it; the user cannot dismiss
// it. A show that comes after the operation has already closed it does nothing, so a fast
// operation never leaves a modal window nobody will close.
class TfmProcess : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    explicit TfmProcess(Translate translate, QWidget* parent = nullptr);

    // Starts an operation: status text, maximum, position 0.
    void Begin(const QString& statusText, int maximum);
    bool IsRunning() const { return running; }

    void SetStatusText(const QString& text);
    QString StatusText() const;
    void SetMaximum(int maximum);
    int Maximum() const;
    // Clamped into 0..maximum.
    void SetPosition(int position);
    int Position() const;

    // Only while an operation runs. ShowModal returns when Close is called.
    void ShowModal();
    void ShowModeless();
    // Ends the operation: ends a modal show or hides the window.
    void Close();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape does nothing: the operation ends the window.
    void reject() override {}

private:
    Translate translate;
    ProgressBar* progressBar = nullptr;
    QStatusBar* statusBar = nullptr;
    bool running = false;
};

}  // namespace kt58

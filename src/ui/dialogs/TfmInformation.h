#pragma once

#include <QDialog>

#include <functional>

namespace kt58 {

class BitmapButton;
class Label;

// The information dialog through which errors and notices are shown: the caller puts the
// message in, then shows the dialog modally. Caption and button follow the current language
// each time it is shown; the message is whatever the caller wrote.
class TfmInformation : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    explicit TfmInformation(Translate translate, QWidget* parent = nullptr);

    void SetMessage(const QString& text);
    QString Message() const;
    // SetMessage, then shown modally; returns when the user has closed it.
    void ShowMessage(const QString& text);

    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Translate translate;
    Label* lbMessage = nullptr;
    BitmapButton* btnOK = nullptr;
};

}  // namespace kt58

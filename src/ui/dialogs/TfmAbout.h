#pragma once

#include <QDialog>

#include <functional>

namespace kt58 {

class BitmapButton;
class Label;

// The about box: product name and version. Its caption follows the current language.
class TfmAbout : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    explicit TfmAbout(Translate translate, QWidget* parent = nullptr);

    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Translate translate;
    Label* productName = nullptr;
    Label* version = nullptr;
    BitmapButton* btnOK = nullptr;
};

}  // namespace kt58

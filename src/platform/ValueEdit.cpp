#include "platform/ValueEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>

namespace kt58 {

// Rejects a user edit that would leave more characters than the limit. setText() clears the
// edit's undo history, which every user edit extends: so a longer text set by the program is
// accepted whole, and the field keeps rejecting typing beyond the limit afterwards.
class TypingLimitValidator : public QValidator {
public:
    explicit TypingLimitValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int&) const override
    {
        const bool userEdit = edit_->isUndoAvailable();
        return limit > 0 && input.size() > limit && userEdit ? Invalid : Acceptable;
    }
    int limit = 0;

private:
    const QLineEdit* edit_;
};

ValueEdit::ValueEdit(QWidget* parent) : QLineEdit(parent), limiter_(new TypingLimitValidator(this))
{
    setValidator(limiter_);
}

int ValueEdit::typingLimit() const { return limiter_->limit; }

void ValueEdit::setTypingLimit(int characters) { limiter_->limit = std::max(characters, 0); }

void ValueEdit::setFontColor(const QColor& colour)
{
    if (colour == fontColor_) return;
    fontColor_ = colour;
    // A palette colour would lose against a style sheet's; the field's own sheet does not.
    setStyleSheet(colour.isValid() ? QStringLiteral("color: %1;").arg(colour.name()) : QString());
}

void ValueEdit::pressEndKey()
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
    QApplication::sendEvent(this, &release);
}

void ValueEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    emit keyPressed(key, event->modifiers());
    if (key == Qt::Key_Return || key == Qt::Key_Enter) emit enterPressed();
    // A readout's keys are its handlers' alone: no caret moves and nothing is selected. Escape
    // still reaches the window (a dialog closes on it).
    if (isReadOnly()) return event->setAccepted(key != Qt::Key_Escape);
    QLineEdit::keyPressEvent(event);
}

void ValueEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The field's own context menu takes the focus only while the user works on the text.
    const QWidget* popup = QApplication::activePopupWidget();
    const bool ownMenu = popup && popup->parentWidget() == this;
    if (!ownMenu) emit focusLost();
}

void ValueEdit::mousePressEvent(QMouseEvent* event)
{
    if (!isReadOnly()) QLineEdit::mousePressEvent(event);
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void ValueEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (isReadOnly()) return QWidget::mouseMoveEvent(event);
    QLineEdit::mouseMoveEvent(event);
}

void ValueEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isReadOnly()) return QWidget::mouseDoubleClickEvent(event);
    QLineEdit::mouseDoubleClickEvent(event);
}

void ValueEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // Its menu would only offer to select and copy: a readout has none.
    if (isReadOnly()) return QWidget::contextMenuEvent(event);
    QLineEdit::contextMenuEvent(event);
}

void ValueEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange) {
        setFocusPolicy(isReadOnly() ? Qt::NoFocus : Qt::StrongFocus);
        if (isReadOnly()) deselect();
    }
    QLineEdit::changeEvent(event);
}

}  // namespace kt58

#pragma once

#include <QColor>
#include <QLineEdit>

namespace kt58 {

class TypingLimitValidator;

// A one-line value field as the editors' typed entry expects it: it reports Enter (Return and
// keypad Enter) and every loss of focus, so a handler can check and rewrite the text, and it
// limits what the user types without cutting a longer text that the program shows.
//
// A read-only field is a readout: the user cannot give it the focus, place a caret in it or
// select its text. The program may still give it the focus to hear keys (keyPressed), which
// move no caret and select nothing there.
class ValueEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int typingLimit READ typingLimit WRITE setTypingLimit)
    // A text colour chosen by the program; invalid = the colour the window's style gives.
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)

public:
    explicit ValueEdit(QWidget* parent = nullptr);

    // Most characters the user may type; 0 for no limit. setText() is never cut.
    int typingLimit() const;
    void setTypingLimit(int characters);

    QColor fontColor() const { return fontColor_; }
    // Wins over the window's style sheet; an invalid colour gives the style's colour back.
    void setFontColor(const QColor& colour);

    // Sends an End key press and release, as a user would: the caret goes to the end.
    void pressEndKey();

signals:
    // Every key press, before the field acts on it.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void enterPressed();
    // The field lost the focus; not raised while the field's own context menu is open.
    void focusLost();
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TypingLimitValidator* limiter_;
    QColor fontColor_;
};

}  // namespace kt58

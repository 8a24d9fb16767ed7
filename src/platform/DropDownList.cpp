#include "platform/DropDownList.h"

#include <QWheelEvent>

namespace kt58 {

namespace {

class Silence {
public:
    explicit Silence(int& depth) : depth_(depth) { ++depth_; }
    ~Silence() { --depth_; }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

private:
    int& depth_;
};

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // Not the wheel focus: a wheel turned over a list on the way elsewhere must not take it.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (silent_ == 0) emit choiceChanged(index);
    });
}

void DropDownList::setCurrentIndex(int index)
{
    Silence quiet(silent_);
    QComboBox::setCurrentIndex(index);
}

void DropDownList::setItems(const QStringList& items)
{
    Silence quiet(silent_);
    const int selected = currentIndex();
    QComboBox::clear();
    QComboBox::addItems(items);
    QComboBox::setCurrentIndex(selected < count() ? selected : -1);
}

void DropDownList::addItem(const QString& text)
{
    Silence quiet(silent_);
    QComboBox::addItem(text);
}

void DropDownList::addItems(const QStringList& texts)
{
    Silence quiet(silent_);
    QComboBox::addItems(texts);
}

void DropDownList::clear()
{
    Silence quiet(silent_);
    QComboBox::clear();
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    // The wheel changes only the list the user is working in; elsewhere it scrolls the window.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    bool handled = false;
    emit wheelTurning(event->angleDelta().y(), event->modifiers(), event->position().toPoint(), &handled);
    if (handled) {
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace kt58

#include "platform/Panel.h"

namespace kt58 {

Panel::Panel(QWidget* parent) : QFrame(parent) {}

}  // namespace kt58

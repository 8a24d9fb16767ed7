/*
 * Keeps an integer tag on a QObject as a dynamic property. A null object is ignored and reads as
 * 0.
 */
#include "platform/Tag.h"

#include <QObject>
#include <QVariant>

namespace kt58 {

namespace {
constexpr const char* TagProperty = "Tag";
}

void SetTag(QObject* object, int tag)
{
    if (object) object->setProperty(TagProperty, tag);
}

int Tag(const QObject* object)
{
    return object ? object->property(TagProperty).toInt() : 0;
}

}  // namespace kt58

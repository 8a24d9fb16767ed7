#pragma once

class QObject;

namespace kt58 {

// The integer Tag every control carries: handlers shared by all channels
// read the channel (or band, or curve model) from it. Stored as the dynamic property "Tag".
void SetTag(QObject* object, int tag);
int Tag(const QObject* object);  // 0 when never set

}  // namespace kt58

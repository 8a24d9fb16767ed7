#pragma once

#include "link/LComm.h"
#include "link/LinkProc.h"

#include <QString>

namespace kt58 {

// The serial link: 115200 baud, 8 data bits, no parity, one stop bit as the connect step
// opens it. Frames are traced once when handed to the link ("COM W") and on arrival ("COM R").
class LCommProc final : public LinkProc {
public:
    LCommProc(LinkListener& listener, std::uint8_t deviceId, QObject* parent = nullptr);

    // Opens the named port ("ttyUSB0", "/dev/ttyUSB0" or a pseudo-terminal path); false when
    // the port does not exist, is in use or refuses the settings (LastError says which).
    bool Open(const QString& portName, SerialSettings settings = {});
    // The next count reply time-outs resend without using up the retry limit.
    void SetForcedResend(int count);

    const QString& PortName() const { return portName; }

private:
    QString portName;
};

}  // namespace kt58

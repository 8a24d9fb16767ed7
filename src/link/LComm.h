#pragma once

#include "link/LinkMedium.h"

#include <QObject>
#include <QSerialPort>
#include <QString>

#include <memory>

namespace kt58 {

// Settings of a serial link as the connect step passes them: parity 0 none, 1 odd, 2 even,
// 3 mark, 4 space; stop bits 0 one, 1 one and a half, 2 two.
struct SerialSettings {
    int baudRate = 115200;
    int byteSize = 8;
    int parity = 0;
    int stopBits = 0;
};

// The serial port under a serial link (worker thread). No flow control. A port that fails
// (unplugged adapter, hung-up pseudo-terminal) ends the link; a failed write is reported.
class LComm final : public QObject, public LinkMedium {
public:
    static constexpr int MinBaudRate = 1200;
    static constexpr int MaxBaudRate = 128000;

    LComm(QString portName, SerialSettings settings);
    ~LComm() override;

    bool Open(MediumSink& sink, std::string& error) override;
    void Write(const BSTM& frame) override;
    void Close() override;

    // Why the settings cannot be used, or empty when they can.
    static std::string CheckSettings(const SerialSettings& settings);

private:
    void OnReadyRead();
    void OnError(QSerialPort::SerialPortError error);

    QString portName;
    SerialSettings settings;
    MediumSink* sink = nullptr;
    std::unique_ptr<QSerialPort> port;
};

}  // namespace kt58

/*
 * Runs a serial port for the link's worker thread. Open checks the settings, opens and configures
 * the port, then connects its data and error signals to OnReadyRead and OnError, which pass bytes
 * and failures to the sink. Write reports short writes through the same sink. Close, also run by
 * the destructor, disconnects and discards the port. A port that fails inside its own signal is
 * only closed there and is deleted by the next Close.
 */
#include "link/LComm.h"

namespace kt58 {

LComm::LComm(QString portName_, SerialSettings settings_)
    : portName(std::move(portName_)), settings(settings_)
{
}

LComm::~LComm()
{
    Close();
}

std::string LComm::CheckSettings(const SerialSettings& s)
{
    // These ranges also bound the indexes that Open uses in its parity and stop bit tables.
    if (s.baudRate < MinBaudRate || s.baudRate > MaxBaudRate) return "baud rate out of range";
    if (s.byteSize < 5 || s.byteSize > 8) return "byte size out of range";
    if (s.parity < 0 || s.parity > 4) return "unknown parity";
    if (s.stopBits < 0 || s.stopBits > 2) return "unknown stop bits";
    return {};
}

bool LComm::Open(MediumSink& sink_, std::string& error)
{
    // Settings are checked before any port is created, so a bad setting leaves nothing open.
    error = CheckSettings(settings);
    if (!error.empty()) return false;
    if (portName.isEmpty()) {
        error = "no serial port named";
        return false;
    }
    // The sink is kept before the port opens because the signal handlers reach it.
    sink = &sink_;
    port = std::make_unique<QSerialPort>();
    port->setPortName(portName);
    if (!port->open(QIODevice::ReadWrite)) {
        error = port->errorString().toStdString();
        port.reset();
        return false;
    }
    // The tables are indexed by the numbers SerialSettings uses: parity 2 selects EvenParity and
    // stopBits 1 selects OneAndHalfStop.
    static constexpr QSerialPort::Parity Parities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                       QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                       QSerialPort::SpaceParity};
    static constexpr QSerialPort::StopBits Stops[] = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                                      QSerialPort::TwoStop};
    // The chain stops at the first setter that fails, so errorString describes that step; clear
    // then drops any bytes buffered before the port was configured.
    const bool configured = port->setBaudRate(settings.baudRate) &&
                            port->setDataBits(static_cast<QSerialPort::DataBits>(settings.byteSize)) &&
                            port->setParity(Parities[settings.parity]) &&
                            port->setStopBits(Stops[settings.stopBits]) &&
                            port->setFlowControl(QSerialPort::NoFlowControl) &&
                            port->clear(QSerialPort::AllDirections);
    if (!configured) {
        error = port->errorString().toStdString();
        // A port that opened but could not be configured is closed and dropped, so Write and Close
        // find no port.
        port->close();
        port.reset();
        return false;
    }
    // Signals are connected only once the port stands configured, so a failed Open leaves no
    // connections behind.
    connect(port.get(), &QSerialPort::readyRead, this, &LComm::OnReadyRead);
    connect(port.get(), &QSerialPort::errorOccurred, this, &LComm::OnError);
    return true;
}

void LComm::Write(const BSTM& frame)
{
    if (!port) return;
    const auto written = port->write(reinterpret_cast<const char*>(frame.data()),
                                     static_cast<qint64>(frame.size()));
    // A write that takes fewer bytes than the frame holds is reported, not retried.
    if (written != static_cast<qint64>(frame.size()) && sink != nullptr)
        sink->OnError("WRITE ERROR: " + port->errorString().toStdString());
    // To the system now, not at the next turn of the worker's loop: a frame reported written
    // must not be lost when the link closes right after.
    if (port->isOpen()) port->flush();
}

void LComm::Close()
{
    if (!port) return;
    // The connections are cut first, so closing the port delivers no further signal to this
    // object.
    port->disconnect(this);
    if (port->isOpen()) {
        // Pending bytes in both directions are dropped before the close.
        port->clear(QSerialPort::AllDirections);
        port->close();
    }
    port.reset();
}

void LComm::OnReadyRead()
{
    if (!port || sink == nullptr) return;
    const QByteArray bytes = port->readAll();
    // An empty read calls nothing on the sink.
    if (!bytes.isEmpty())
        sink->OnBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
}

void LComm::OnError(QSerialPort::SerialPortError error)
{
    if (!port || sink == nullptr) return;
    switch (error) {
    // Both errors fall through to the same handling: the link ends with PortEventFailed.
    case QSerialPort::ResourceError:  // the device went away
    case QSerialPort::ReadError:      // a hung-up port keeps failing every read
        // Inside the port's own signal: close it, delete it later in Close.
        port->disconnect(this);
        port->close();
        sink->OnFailure(LinkEvent::PortEventFailed);
        break;
    case QSerialPort::WriteError:
        sink->OnError("WRITE ERROR: " + port->errorString().toStdString());
        // Clearing the error returns the port to its no-error state after the write failure has
        // been reported.
        port->clearError();
        break;
    default:
        break;
    }
}

}  // namespace kt58

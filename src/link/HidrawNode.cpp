#include "link/HidrawNode.h"

#include "link/HidReport.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kt58 {

namespace {

std::string SystemErrorText(int number)
{
    return std::generic_category().message(number);
}

// Every failure is told by the errno of its own call on its own thread. hidapi's device handle
// keeps one error text per device that every read and write replaces and frees: the reader
// thread and the link's worker would overwrite it, and free it, under each other.
class HidrawDevice final : public HidDevice {
public:
    HidrawDevice(int fd_, std::size_t outputLength_) : fd(fd_), outputLength(outputLength_) {}
    ~HidrawDevice() override { ::close(fd); }
    HidrawDevice(const HidrawDevice&) = delete;
    HidrawDevice& operator=(const HidrawDevice&) = delete;

    int Write(std::span<const std::uint8_t> report, std::string& error) override
    {
        const ssize_t n = ::write(fd, report.data(), report.size());
        if (n < 0) {
            error = SystemErrorText(errno);
            return -1;
        }
        return int(n);
    }

    int Read(std::span<std::uint8_t> buffer, int timeoutMs, std::string& error) override
    {
        pollfd watched{fd, POLLIN, 0};
        const int ready = ::poll(&watched, 1, timeoutMs);
        if (ready < 0) {
            if (errno == EINTR) return 0;
            error = SystemErrorText(errno);
            return -1;
        }
        if (ready == 0) return 0;
        // The kernel reports an unplugged device as a hang-up without an error number.
        if ((watched.revents & POLLIN) == 0) {
            error = "the device was disconnected";
            return -1;
        }
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) return 0;
            error = SystemErrorText(errno);
            return -1;
        }
        return int(n);
    }

    std::size_t OutputReportLength() const override { return outputLength; }

private:
    int fd;
    std::size_t outputLength;
};

}  // namespace

std::unique_ptr<HidDevice> HidrawNode::Open(const std::string& path, HidOpenError& error)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        error.number = errno;
        error.text = SystemErrorText(error.number);
        return nullptr;
    }
    const std::size_t length = HidReport::OutputReportLength(ReadReportDescriptor(path));
    return std::make_unique<HidrawDevice>(fd, length);
}

std::vector<std::uint8_t> HidrawNode::ReadReportDescriptor(const std::string& hidrawPath)
{
    const auto slash = hidrawPath.rfind('/');
    const std::string node = slash == std::string::npos ? hidrawPath : hidrawPath.substr(slash + 1);
    if (node.rfind("hidraw", 0) != 0) return {};
    std::ifstream file("/sys/class/hidraw/" + node + "/device/report_descriptor", std::ios::binary);
    if (!file) return {};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace kt58

#include "link/HidapiBackend.h"

#include "link/HidReport.h"

#include <QString>

#include <hidapi/hidapi.h>

#include <fstream>
#include <iterator>

namespace kt58 {

namespace {

std::string Narrow(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text).toStdString() : std::string("unknown error");
}

class HidapiDevice final : public HidDevice {
public:
    HidapiDevice(hid_device* handle_, std::size_t outputLength_)
        : handle(handle_), outputLength(outputLength_)
    {
    }
    ~HidapiDevice() override { hid_close(handle); }

    int Write(std::span<const std::uint8_t> report) override
    {
        return hid_write(handle, report.data(), report.size());
    }
    int Read(std::span<std::uint8_t> buffer, int timeoutMs) override
    {
        return hid_read_timeout(handle, buffer.data(), buffer.size(), timeoutMs);
    }
    std::size_t OutputReportLength() const override { return outputLength; }
    std::string LastError() const override { return Narrow(hid_error(handle)); }

private:
    hid_device* handle;
    std::size_t outputLength;
};

}  // namespace

HidapiBackend& HidapiBackend::Instance()
{
    static HidapiBackend backend;
    return backend;
}

HidapiBackend::HidapiBackend()
{
    initialised = hid_init() == 0;
}

HidapiBackend::~HidapiBackend()
{
    if (initialised) hid_exit();
}

std::vector<HidDeviceInfo> HidapiBackend::Enumerate(std::uint16_t vendorId, std::uint16_t productId)
{
    std::scoped_lock lock(mutex);
    std::vector<HidDeviceInfo> found;
    if (!initialised) return found;
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (hid_device_info* d = list; d != nullptr; d = d->next) {
        if (d->path == nullptr) continue;
        found.push_back({d->path, d->vendor_id, d->product_id});
    }
    hid_free_enumeration(list);
    return found;
}

std::unique_ptr<HidDevice> HidapiBackend::Open(const std::string& path, std::string& error)
{
    std::scoped_lock lock(mutex);
    if (!initialised) {
        error = "hidapi could not be initialised";
        return nullptr;
    }
    hid_device* handle = hid_open_path(path.c_str());
    if (handle == nullptr) {
        error = Narrow(hid_error(nullptr));
        return nullptr;
    }
    const std::size_t length = HidReport::OutputReportLength(ReadReportDescriptor(path));
    return std::make_unique<HidapiDevice>(handle, length);
}

std::vector<std::uint8_t> HidapiBackend::ReadReportDescriptor(const std::string& hidrawPath)
{
    const auto slash = hidrawPath.rfind('/');
    const std::string node = slash == std::string::npos ? hidrawPath : hidrawPath.substr(slash + 1);
    if (node.rfind("hidraw", 0) != 0) return {};
    std::ifstream file("/sys/class/hidraw/" + node + "/device/report_descriptor", std::ios::binary);
    if (!file) return {};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace kt58

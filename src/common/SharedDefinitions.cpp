/*
 * Gives DefaultDeviceAddress its one definition, from the build-time KT58_DEFAULT_DEVICE_ADDRESS
 * macro.
 */
#include "common/SharedDefinitions.h"

namespace kt58::SharedDefinitions {

const std::string_view DefaultDeviceAddress = KT58_DEFAULT_DEVICE_ADDRESS;

}  // namespace kt58::SharedDefinitions

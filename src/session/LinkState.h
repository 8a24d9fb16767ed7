#pragma once

namespace kt58 {

// Where the editor stands with the device: no link; a link open and the connect request sent;
// the connect reply seen; the identification accepted.
enum class LinkState { Offline, Connecting, Online, Connected };

}  // namespace kt58

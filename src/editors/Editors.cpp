#include "editors/Editors.h"

namespace kt58 {

Editors::Editors(EditorHost& host, const pages::PageAreaControls& pages, const pages::PageBarControls& pageBar)
    : overlays(host, pages),
      peq(host, pages),
      dynamics(host, pages),
      links(host, pages, pageBar),
      gain(host, pages, links),
      delay(host, pages, links),
      gate(host, pages, dynamics, links),
      compressor(host, pages, dynamics, links),
      limiter(host, pages, dynamics, links),
      geq(pages),
      matrix(host, pages, pageBar),
      levels(pages, dynamics)
{
}

}  // namespace kt58

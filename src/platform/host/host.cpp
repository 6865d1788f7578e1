#include "platform/host/host.h"

#include "platform/ui/form.h"

namespace platform::host {

ui::FrameSize Host::frameOf(const ui::Form& form) const {
  return ui::standardFrame(form);
}

}  // namespace platform::host

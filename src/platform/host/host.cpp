/*
 * Supplies the defaults of a host that neither draws nor prints: a standard frame, no spool, and
 * an error rather than a silently lost picture.
 */
#include "platform/host/host.h"

#include "platform/error.h"
#include "platform/ui/form.h"
#include "platform/ui/printer.h"

namespace platform::host {

ui::FrameSize Host::frameOf(const ui::Form& form) const {
  return ui::standardFrame(form);
}

std::unique_ptr<ui::PrintSpool> Host::startDocument() {
  return nullptr;
}

void Host::savePicture(const ui::Picture&, const std::filesystem::path&) {
  throw RuntimeError(err::kPathFileAccess, "Path/File access error");
}

}  // namespace platform::host

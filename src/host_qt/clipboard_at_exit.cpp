#include "host_qt/clipboard_at_exit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>

namespace platform::host {
namespace {

// The keeper answers once the text is offered; this only bounds a keeper that hangs.
constexpr int kKeeperBackstopMs = 60000;

}  // namespace

void keepClipboardAfterExit() {
  if (QGuiApplication::platformName() != "xcb") return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->ownsClipboard()) return;
  QString text = clipboard->text();
  if (text.isEmpty()) return;
  QProcess keeper;
  keeper.start(QDir(QCoreApplication::applicationDirPath()).filePath("zobperna-clipboard"), {});
  if (!keeper.waitForStarted(kKeeperBackstopMs)) return;
  keeper.write(text.toUtf8());
  keeper.closeWriteChannel();
  keeper.waitForFinished(kKeeperBackstopMs);
}

}  // namespace platform::host

// zobperna-clipboard: keeps a text on the X clipboard after the program that put it there has
// ended. On X11 a clipboard text lives only as long as the program that offers it; with no
// clipboard manager to take it over, this small process offers it instead, in the background,
// until another program takes the clipboard. It reads the text (UTF-8) from standard input and
// returns once the text is on the clipboard, so the program may end at once without a gap.
// A clipboard manager that runs takes the text from it as from any program that offers one: the
// program's own hand-over at its exit gave a manager that keeps a history the last text it had
// seen, the program's closing words, instead of the user's text put back just before.

#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Offers the text until another program takes the clipboard; writes to `ready` once it is offered.
int keep(int argc, char** argv, const std::string& text, int ready) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QString::fromStdString(text));
  QObject::connect(clipboard, &QClipboard::dataChanged, [clipboard] {
    if (!clipboard->ownsClipboard()) QGuiApplication::quit();
  });
  char offered = 1;
  (void)!write(ready, &offered, 1);
  close(ready);
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  std::string text(std::istreambuf_iterator<char>(std::cin), {});
  if (!std::getenv("DISPLAY")) return 0;
  int ready[2];
  if (pipe(ready) != 0) return 1;
  pid_t keeper = fork();
  if (keeper < 0) return 1;
  if (keeper == 0) {
    close(ready[0]);
    setsid();
    // Detached from the program's terminal and pipes, as a background process is.
    if (!freopen("/dev/null", "r", stdin) || !freopen("/dev/null", "w", stdout) ||
        !freopen("/dev/null", "w", stderr))
      return 1;
    return keep(argc, argv, text, ready[1]);
  }
  close(ready[1]);
  char offered = 0;
  return read(ready[0], &offered, 1) == 1 ? 0 : 1;
}

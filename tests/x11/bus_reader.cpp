/*
 * Checks the program's windows against what a separate Python process reads of them from the
 * accessibility bus. The process is started once and then serves one request at a time: a line
 * with a window's title and place goes to its input, and one line of JSON comes back. The answer
 * is compared with the form behind the window: first the role, then the text boxes, then the check
 * items of the menus. Differences are gathered as readable lines, so one call can report several;
 * only a missing answer or a missing window ends the comparison at once.
 */
#include "bus_reader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

#include "host_qt/qt_text.h"
#include "platform/ui/box_labels.h"
#include "platform/ui/menu.h"
#include "platform/ui/runtime.h"

namespace zob_test {
namespace {

using platform::host::FormWindow;
using platform::host::qtText;

constexpr int kReadLimitSeconds = 120;  // a loaded machine reads a window in well under one

// Texts compared without their blanks and line ends, which the bus shows as the reader's.
QString unspaced(QString text) {
  text.remove(QRegularExpression("\\s"));
  return text;
}

QString prefixOf(const platform::Text& text, qsizetype units) {
  return qtText(text).left(units);
}

// The box as the bus shows it: the entry with its name and the start of its text.
QJsonObject entryFor(const QJsonArray& boxes, const QString& name, const QString& start) {
  // The first entry that matches is taken; an empty object stands for no match, which the caller
  // reports as a fault.
  for (const QJsonValue& value : boxes) {
    const QJsonObject box = value.toObject();
    if (box["name"].toString() == name && unspaced(box["text"].toString()) == start) return box;
  }
  return {};
}

QString accessibleName(QWidget* widget) {
  QAccessibleInterface* shown = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return shown ? shown->text(QAccessible::Name) : QString();
}

}  // namespace

std::unique_ptr<BusReader> BusReader::startIfAsked() {
  const QString script = qEnvironmentVariable("ZOB_BUS_READER");
  return script.isEmpty() ? nullptr : std::make_unique<BusReader>(script);
}

// pyatspi is a module of the system's Python (Debian's package), not of any other on the PATH.
BusReader::BusReader(const QString& script) {
  // The script's error output goes straight to the test's own, which keeps its standard output for
  // the JSON answers alone.
  reader_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  reader_.start("/usr/bin/python3", {script, QCoreApplication::applicationName()});
}

BusReader::~BusReader() {
  // Closing the channel gives the script an end of file on its input; one that has not ended 10
  // seconds later is killed.
  reader_.closeWriteChannel();
  if (!reader_.waitForFinished(10000)) reader_.kill();
}

QStringList BusReader::faultsOf(FormWindow& window) {
  // The client area in screen coordinates, without the window manager's frame.
  const QRect place(window.mapToGlobal(QPoint(0, 0)), window.size());
  reader_.write(QString("%1\t%2\t%3\t%4\t%5\n")
                    .arg(window.windowTitle())
                    .arg(place.x())
                    .arg(place.y())
                    .arg(place.width())
                    .arg(place.height())
                    .toUtf8());
  QElapsedTimer waited;
  waited.start();
  // Waits for a whole line, since part of an answer could not be parsed; the wait also ends when
  // the process does.
  while (!reader_.canReadLine() && reader_.state() == QProcess::Running &&
         waited.elapsed() < kReadLimitSeconds * 1000) {
    QCoreApplication::sendPostedEvents();
    reader_.waitForReadyRead(1);  // the program answers the bus between the waits
  }
  if (!reader_.canReadLine()) return {"the bus reader gave no answer"};
  // A line that is not valid JSON gives an empty object, which shows up below as a wrong role.
  const QJsonObject shown = QJsonDocument::fromJson(reader_.readLine()).object();
  if (shown["missing"].toBool()) return {"the bus shows no window of its title"};

  QStringList faults;
  const platform::ui::Form& form = window.form();
  // A window embedded in another is expected as a frame, whatever its form's modal state.
  const bool modal = window.isWindow() && platform::ui::runtime().isShownModally(form);
  const QString role = modal ? "dialog" : "frame";
  if (shown["role"].toString() != role)
    faults << QString("the bus shows the window as a %1, not a %2")
                  .arg(shown["role"].toString(), role);

  const QJsonArray boxes = shown["boxes"].toArray();
  for (const QJsonValue& value : boxes)
    if (value.toObject()["name"].toString().isEmpty())
      faults << "the bus shows a text box without a name, holding 「" +
                    value.toObject()["text"].toString().left(40) + "」";
  for (platform::ui::Control* control : form.controls()) {
    auto* box = dynamic_cast<platform::ui::TextBox*>(control);
    QWidget* widget = box ? window.widgetOf(*box) : nullptr;
    if (!widget || !widget->isVisible()) continue;
    const QString path = QString::fromStdString(box->path());
    const QString name = qtText(platform::ui::nameOf(*box));
    if (name.isEmpty()) continue;  // the bus's nameless box is a fault above
    // The form's text is cut to the length the reader took before blanks are dropped, so both
    // sides cover the same stretch: with textRead 5, "ab cd ef" becomes "ab cd" and then "abcd".
    const QJsonObject entry =
        entryFor(boxes, name, unspaced(prefixOf(box->Text(), shown["textRead"].toInt())));
    if (entry.isEmpty()) {
      faults << QString("the bus shows no text box 「%1」 holding %2's text").arg(name, path);
      continue;
    }
    // The caret is expected at the end of the selection: a start of 3 and a length of 4 give 7.
    if (entry["characters"].toInt() != static_cast<int>(box->Text().size()) ||
        entry["caret"].toInt() != box->SelStart() + box->SelLength())
      faults << QString("the bus gives %1 %2 characters and the caret at %3, not %4 and %5")
                    .arg(path)
                    .arg(entry["characters"].toInt())
                    .arg(entry["caret"].toInt())
                    .arg(box->Text().size())
                    .arg(box->SelStart() + box->SelLength());
    const platform::ui::Label* label = platform::ui::labelOf(*box);
    const QString labelName = label ? accessibleName(window.widgetOf(*label)) : QString();
    if (label && !entry["labelledBy"].toArray().contains(labelName))
      faults << QString("the bus does not show %1 labelled by %2 「%3」")
                    .arg(path, QString::fromStdString(label->name()), labelName);
  }

  // Menu items are compared only for the window that carries the menus itself.
  if (window.menuWindow() != &window) return faults;
  const QJsonArray items = shown["menuItems"].toArray();
  for (platform::ui::Control* control : window.menuForm().controls()) {
    auto* item = dynamic_cast<platform::ui::Menu*>(control);
    if (!item || !item->Visible() || !item->isCheckItem()) continue;
    // The caption loses its access key marks first, because it is compared with the plain name on
    // the bus.
    const QString caption = platform::host::withoutAccessMarks(qtText(item->Caption()));
    const auto found = std::find_if(items.begin(), items.end(), [&](const QJsonValue& value) {
      return value.toObject()["name"].toString() == caption;
    });
    if (found == items.end() || !found->toObject()["checkable"].toBool() ||
        found->toObject()["checked"].toBool() != item->Checked())
      faults << QString("the bus does not show the menu item 「%1」 as checkable and %2")
                    .arg(caption, item->Checked() ? "checked" : "not checked");
  }
  return faults;
}

}  // namespace zob_test

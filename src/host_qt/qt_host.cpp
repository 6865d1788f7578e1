#include "host_qt/qt_host.h"

#include <time.h>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

#include "host_qt/control_kinds.h"
#include "host_qt/form_accessibility.h"
#include "host_qt/form_window.h"
#include "host_qt/kept_icons_style.h"
#include "host_qt/key_map.h"
#include "host_qt/menu_accessibility.h"
#include "host_qt/painting.h"
#include "host_qt/picture_raster.h"
#include "host_qt/qt_text.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/machine/tuning.h"
#include "platform/text/large_text.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/mdi.h"
#include "platform/ui/printer.h"
#include "platform/ui/runtime.h"

namespace platform::host {
namespace {

const QString kPlainText = QStringLiteral("text/plain");
// The mark clipboard managers read as "do not keep this text" (KDE's Klipper, CopyQ); xfce4-clipman
// and GPaste keep what they find whatever it offers.
const QString kDoNotKeep = QStringLiteral("x-kde-passwordManagerHint");

// What the program said, as the clipboard offers it: the text is shared with the journal and
// turned into Qt's own only when a reader asks for it, so that setting the cells of a whole
// table costs no copy of them. A text only the reading program needs is offered as one that
// clipboard managers are not to keep, lest the program's words push the user's own copies out of
// their history.
class SaidText : public QMimeData {
 public:
  SaidText(std::shared_ptr<const Text> text, bool toKeep) : text_(std::move(text)) {
    formats_ = toKeep ? QStringList{kPlainText} : QStringList{kPlainText, kDoNotKeep};
  }
  const Text& text() const { return *text_; }
  bool hasFormat(const QString& mimeType) const override { return formats_.contains(mimeType); }
  QStringList formats() const override { return formats_; }

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType) const override {
    if (mimeType == kDoNotKeep && formats_.contains(kDoNotKeep)) return QByteArray("secret");
    if (mimeType != kPlainText) return {};
    return qtText(*text_);
  }

 private:
  std::shared_ptr<const Text> text_;
  QStringList formats_;
};

}  // namespace

// Watches every event of the application before its widget sees it, and turns the input aimed
// at the forms' windows into input events.
class QtHost::InputFilter : public QObject {
 public:
  explicit InputFilter(QtHost& host) : host_(host) {}

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (!target->isWidgetType()) return false;
    // An open menu is Qt's own until it closes: it reports the command chosen.
    if (static_cast<QWidget*>(target)->window()->windowType() == Qt::Popup) return false;
    FormWindow* window = host_.windowShowing(target);
    if (!window) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        host_.reportKey(*static_cast<QKeyEvent*>(event));
        return true;
      case QEvent::ShortcutOverride:  // the runtime takes every key, shortcuts included
        event->accept();
        return true;
      case QEvent::InputMethod:
        return commitInput(target, *static_cast<QInputMethodEvent*>(event));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return mouse(*window, target, *static_cast<QMouseEvent*>(event));
      default:
        return false;
    }
  }

 private:
  // A commit becomes typed text; the text still being composed is left to the widget to show.
  bool commitInput(QObject* target, const QInputMethodEvent& event) {
    QString committed = event.commitString();
    if (committed.isEmpty()) return false;
    host_.reportTyped(committed);
    QInputMethodEvent composing(event.preeditString(), event.attributes());
    QCoreApplication::sendEvent(target, &composing);
    return true;
  }

  // A press in an inactive form's window activates the form, unless it lands on a control that
  // takes the focus: the click then activates the form with the focus on that control.
  bool mouse(FormWindow& window, QObject* target, const QMouseEvent& event) {
    if (event.type() == QEvent::MouseButtonPress && ui::runtime().menuMode()) {
      host_.report({.kind = InputEvent::Kind::Call, .call = [] { ui::runtime().leaveMenuMode(); }});
    }
    ui::Control* control = window.controlShownBy(target);
    if (event.type() == QEvent::MouseButtonPress && (!control || !control->takesFocus())) {
      host_.activateByUser(window.form());
    }
    if (!control) return false;
    std::optional<Cell> cell = cellAt(*window.widgetOf(*control), *static_cast<QWidget*>(target),
                                      event.position().toPoint());
    if (event.type() == QEvent::MouseButtonRelease) {
      if (event.button() == Qt::LeftButton) host_.reportClick(*control, Click::kSingle, cell);
      if (event.button() == Qt::RightButton) host_.reportClick(*control, Click::kRight, cell);
    } else if (event.type() == QEvent::MouseButtonDblClick && event.button() == Qt::LeftButton) {
      host_.reportClick(*control, Click::kDouble, cell);
    }
    return true;
  }

  QtHost& host_;
};

namespace {

// The real clock, whose waits keep serving the window system (other programs' requests for the
// clipboard, painting, exposure) while the user's input waits until the wait is over.
class ServingClock : public RealClock {
 public:
  // `serving(serve)` serves the window system by running `serve`.
  using Serving = std::function<void(const std::function<void()>& serve)>;
  explicit ServingClock(Serving serving) : serving_(std::move(serving)) {}

  void sleepFor(double seconds) override {
    const double end = monotonicSeconds() + seconds;
    for (double left = seconds; left > 0; left = end - monotonicSeconds()) {
      QEventLoop loop;
      QTimer::singleShot(static_cast<int>(std::ceil(left * 1000)), Qt::PreciseTimer, &loop,
                         &QEventLoop::quit);
      serving_([&loop] { loop.exec(QEventLoop::ExcludeUserInputEvents); });
    }
  }

 private:
  Serving serving_;
};

}  // namespace

QtHost::QtHost(std::filesystem::path startFolder, PrintSpooler spooler)
    : startFolder_(std::move(startFolder)),
      spooler_(std::move(spooler)),
      filter_(std::make_unique<InputFilter>(*this)),
      activeWindow_(std::make_unique<ActiveWindowKeeper>(activationHooks())),
      pendingClick_(std::make_unique<QTimer>()),
      endRequest_([this] {
        report({.kind = InputEvent::Kind::Call, .call = [] { ui::runtime().endOnRequest(); }});
      }) {
  qApp->installEventFilter(filter_.get());
  keepStandardIcons();
  exposeFormMenuItems();
  exposeOptionButtons();
  exposeFormsAndTextBoxes();
  pendingClick_->setSingleShot(true);
  setCurrentClock(std::make_shared<ServingClock>(
      [this](const std::function<void()>& serve) { serveWindowSystem(serve); }));
}

QtHost::~QtHost() {
  setCurrentClock(std::make_shared<RealClock>());
  qApp->removeEventFilter(filter_.get());
  stopExposingFormMenuItems();
  stopExposingOptionButtons();
  stopExposingFormsAndTextBoxes();
  for (auto& [form, window] : windows_) delete window.data();
}

QWidget* QtHost::windowOf(const ui::Form& form) const {
  return formWindow(form);
}

FormWindow* QtHost::formWindow(const ui::Form& form) const {
  auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second.data();
}

QWidget* QtHost::widgetOf(const ui::Control& control) const {
  FormWindow* window = formWindow(control.form());
  return window ? window->widgetOf(control) : nullptr;
}

// The innermost form window holding the object: an MDI child's inside its parent's.
FormWindow* QtHost::windowShowing(const QObject* object) const {
  for (; object; object = object->parent()) {
    for (const auto& [form, shown] : windows_) {
      if (shown.data() == object) return shown.data();
    }
  }
  return nullptr;
}

// While a modal form waits, the mouse and the close box reach it alone.
bool QtHost::acceptsInput(const ui::Form& form) const {
  ui::Form* modal = ui::runtime().modalForm();
  return !modal || modal == &form;
}

bool QtHost::userMayActivate(const ui::Form& form) const {
  return form.isLoaded() && form.Visible() && form.Enabled() && acceptsInput(form);
}

// Checked again when the runtime takes the request: a modal form may have opened meanwhile.
void QtHost::activateByUser(ui::Form& form) {
  if (!userMayActivate(form) || ui::runtime().activeForm() == &form) return;
  report({.kind = InputEvent::Kind::Call, .call = [this, &form] {
            if (userMayActivate(form)) form.Show();
          }});
}

ActiveWindowKeeper::Hooks QtHost::activationHooks() {
  auto activeForm = [] {
    ui::Runtime* runtime = ui::currentRuntime();
    return runtime ? runtime->activeForm() : nullptr;
  };
  auto shownWindow = [this](ui::Form* form) -> QWidget* {
    FormWindow* window = form ? formWindow(*form) : nullptr;
    return window && window->isVisible() ? window->window() : nullptr;
  };
  return {
      .wantedWindow = [=] { return shownWindow(activeForm()); },
      .wantedFocus = [this, activeForm]() -> QWidget* {
        ui::Runtime* runtime = ui::currentRuntime();
        ui::Control* focused = runtime ? runtime->focusedControl() : nullptr;
        if (!focused || &focused->form() != activeForm()) return nullptr;
        return widgetOf(*focused);
      },
      .programWindow = [this](QWindow* shown) -> QWidget* {
        for (const auto& [form, window] : windows_) {
          if (window && window->isWindow() && window->windowHandle() == shown) return window;
        }
        return nullptr;
      },
      .activatedByUser =
          [this](QWidget* window) {
            ui::Form& form = static_cast<FormWindow*>(window)->form();
            if (userMayActivate(form)) {
              activateByUser(form);
            } else {
              activeWindow_->follow();
            }
          },
  };
}

void QtHost::report(InputEvent event) {
  queue_.push_back(std::move(event));
  if (waiting_) waiting_->quit();
}

// A press that carries text but no key the runtime knows (text typed by xdotool or an
// accessibility tool) types its text as the input method does.
void QtHost::reportKey(QKeyEvent& event) {
  std::optional<ui::KeyStroke> stroke = keyStrokeOf(event);
  if (!stroke) {
    if (event.type() == QEvent::KeyPress) reportTyped(event.text());
    return;
  }
  if (event.type() == QEvent::KeyPress) {
    report({.kind = InputEvent::Kind::KeyDown,
            .keyCode = stroke->keyCode,
            .shift = stroke->shift,
            .character = characterOf(event, *stroke)});
  } else if (!event.isAutoRepeat()) {
    report({.kind = InputEvent::Kind::KeyUp, .keyCode = stroke->keyCode, .shift = stroke->shift});
  }
}

void QtHost::reportTyped(const QString& text) {
  std::vector<char16_t> typed;
  for (QChar c : text) {
    if (c.unicode() >= 0x20 && c.unicode() != 0x7F) typed.push_back(c.unicode());
  }
  if (typed.empty()) return;
  report({.kind = InputEvent::Kind::KeyDown, .keyCode = ui::key::kInputMethod});
  for (char16_t c : typed) report({.kind = InputEvent::Kind::Char, .character = c});
}

namespace {

// A click on a grid's cell makes that cell current first, as the headless session does; the
// right button moves no focus.
InputEvent clickEvent(ui::Control& control, Click click, std::optional<Cell> cell) {
  using Kind = InputEvent::Kind;
  auto* grid = dynamic_cast<ui::Grid*>(&control);
  if (!grid || !cell) {
    Kind kind = click == Click::kSingle   ? Kind::Click
                : click == Click::kDouble ? Kind::DblClick
                                          : Kind::RClick;
    return {.kind = kind, .control = &control};
  }
  return {.kind = Kind::Call, .call = [grid, click, cell = *cell] {
            if (click != Click::kRight) grid->SetFocus();
            if (click == Click::kSingle) grid->userClickCell(cell.row, cell.col);
            if (click == Click::kDouble) grid->userDblClickCell(cell.row, cell.col);
            if (click == Click::kRight) grid->userRightClickCell(cell.row, cell.col);
          }};
}

}  // namespace

// A single click on a control with a DblClick handler waits for the double-click time, so that a
// double click raises Click once, then DblClick.
void QtHost::reportClick(ui::Control& control, Click click, std::optional<Cell> cell) {
  if (!acceptsInput(control.form()) || !control.Enabled() || !control.Visible()) return;
  if (click == Click::kSingle && control.onDblClick) {
    pendingClick_->disconnect();
    QObject::connect(pendingClick_.get(), &QTimer::timeout, [this, &control, cell] {
      if (control.form().isLoaded()) report(clickEvent(control, Click::kSingle, cell));
    });
    pendingClick_->start(QApplication::doubleClickInterval());
    return;
  }
  if (click == Click::kDouble) pendingClick_->stop();
  report(clickEvent(control, click, cell));
}

namespace {

// Milliseconds on the coarse monotonic clock: its resolution (a few milliseconds) is enough to
// space the servings of the window system, and it costs a fraction of a precise reading, which
// matters at a yield per record.
long long coarseMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

}  // namespace

// Yields that come faster than the clock's tick read it less and less often, down to one in
// kMostYieldsBetweenReadings; yields that find it moved read it more often again, so that a
// serving comes at most a tick or two late. At a yield per record, reading the clock at every one
// cost a short job a twentieth of its time. Every serving starts the count again (see
// serveWindowSystem), so that a job of slow records after one of fast records is served on time.
bool QtHost::servingDue() {
  constexpr int kMostYieldsBetweenReadings = 64;
  if (--yieldsUntilReading_ > 0) return false;
  const long long now = coarseMilliseconds();
  yieldsBetweenReadings_ = now == lastReading_
                               ? std::min(yieldsBetweenReadings_ * 2, kMostYieldsBetweenReadings)
                               : std::max(yieldsBetweenReadings_ / 2, 1);
  yieldsUntilReading_ = yieldsBetweenReadings_;
  lastReading_ = now;
  return now >= nextServing_;
}

// A job yields once per record. Serving the window system a few milliseconds apart still answers
// a stop at once and draws the progress, without the cost of the event loop at every record. The
// next serving waits twenty times as long as the last one took (a window drawn), so that serving
// takes at most a twentieth of a job's time, and never more than a moment, so that a stop is still
// answered before the user notices.
void QtHost::yieldToWindowSystem() {
  constexpr long long kFewestMilliseconds = 5, kMostMilliseconds = 50;
  constexpr long long kJobTimeToServingTime = 20;
  if (!servingDue()) return;
  const auto start = std::chrono::steady_clock::now();
  {
    const JobYielding yielding;
    serveWindowSystem([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
  }
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
  nextServing_ = coarseMilliseconds() + std::clamp(took * kJobTimeToServingTime / 1000,
                                                   kFewestMilliseconds, kMostMilliseconds);
}

// A poll for the user waits as the idle loop does: nothing but input or a timer can end it.
void QtHost::waitForInput(InputPoint point, std::optional<double> nextTimerDue) {
  if (point == InputPoint::DoEvents) {
    yieldToWindowSystem();
    return;
  }
  followChildMenus();  // the runtime may have activated another child meanwhile
  offerMenus();
  if (!queue_.empty()) return;
  QEventLoop loop;
  QTimer due;
  due.setSingleShot(true);
  due.setTimerType(Qt::PreciseTimer);
  QObject::connect(&due, &QTimer::timeout, &loop, &QEventLoop::quit);
  if (nextTimerDue) {
    double seconds = *nextTimerDue - currentClock().monotonicSeconds();
    due.start(static_cast<int>(std::max(0.0, std::ceil(seconds * 1000))));
  }
  waiting_ = &loop;
  serveWindowSystem([&loop] { loop.exec(); });
  waiting_ = nullptr;
}

std::optional<InputEvent> QtHost::takeEvent() {
  if (queue_.empty()) return std::nullopt;
  InputEvent event = std::move(queue_.front());
  queue_.pop_front();
  return event;
}

Text QtHost::clipboardText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // What the program said last is still the clipboard's: copied once, not through Qt's text.
  if (const auto* said = dynamic_cast<const SaidText*>(clipboard->mimeData()))
    return copyOfText(said->text());
  QString text = clipboard->text();
  return copyOfText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<size_t>(text.size())));
}

void QtHost::setClipboardText(Text text) {
  offer(std::move(text), true);
}

void QtHost::setSpokenText(Text text) {
  offer(std::move(text), false);
}

void QtHost::offer(Text text, bool toKeep) {
  auto said = std::make_shared<const Text>(std::move(text));
  if (keepingJournal_) said_.push_back(said);
  QGuiApplication::clipboard()->setMimeData(new SaidText(std::move(said), toKeep));
}

const std::vector<Text>& QtHost::clipboardJournal() const {
  for (size_t i = journal_.size(); i < said_.size(); ++i) journal_.push_back(*said_[i]);
  return journal_;
}

// An emptied clipboard stays the program's, offering nothing, as the one that empties a clipboard
// owns it. Given up, it would have no owner for a moment, and a clipboard manager fills an
// ownerless clipboard with the last text it kept: the closing words, over the user's text put
// back right after.
void QtHost::clearClipboard() {
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
}

void QtHost::beep() {
  QApplication::beep();
}

void QtHost::formLoaded(ui::Form& form, bool) {
  FormWindow* parent = form.MDIParent() ? formWindow(*form.MDIParent()) : nullptr;
  windows_[&form] = new FormWindow(
      form,
      [this, &form](InputEvent event) {
        if (acceptsInput(form)) report(std::move(event));
      },
      typicalFrame_, parent ? &parent->client() : nullptr);
}

void QtHost::formShown(ui::Form& form) {
  auto found = windows_.find(&form);
  if (found == windows_.end() || !found->second) return;
  FormWindow& window = *found->second;
  window.mirrorChanges();
  window.mirrorForm();
  ui::Form* active = ui::runtime().activeForm();
  bool anotherActive =
      active && active != &form && windowOf(*active) && windowOf(*active)->isVisible();
  window.setAttribute(Qt::WA_ShowWithoutActivating, anotherActive);
  window.show();
  window.raise();
  followChildMenus();
  activeWindow_->follow();
}

void QtHost::formHidden(ui::Form& form) {
  if (QWidget* window = windowOf(form)) window->hide();
  followChildMenus();
  activeWindow_->follow();
}

void QtHost::followChildMenus(const ui::Form* gone) {
  const ui::Form* active = ui::runtime().activeForm();
  for (const auto& [form, window] : windows_) {
    if (!window || !dynamic_cast<const ui::MDIForm*>(form)) continue;
    const ui::Form* shown = &window->menuForm();
    if (active && active != gone && active->MDIParent() == form && active->Visible() &&
        active->hasMenuBar()) {
      shown = active;
    } else if (shown != form && (shown == gone || !shown->Visible())) {
      shown = form;
    }
    window->showMenusOf(*shown);
  }
}

// A window behind a modal form takes no command, as the runtime's modality disables it: its menus
// are shown disabled rather than offered to do nothing.
void QtHost::offerMenus() {
  for (const auto& [form, window] : windows_) {
    if (window) window->offerMenus(acceptsInput(*form));
  }
}

// The window may still be delivering the event that led here, so Qt deletes it later.
void QtHost::formUnloaded(ui::Form& form) {
  auto found = windows_.find(&form);
  if (found == windows_.end()) return;
  QPointer<FormWindow> window = found->second;
  windows_.erase(found);
  followChildMenus(&form);  // before the child's menus go
  if (!window) return;
  window->forgetChanges();
  window->hide();
  window->deleteLater();
  activeWindow_->follow();
}

void QtHost::focusMoved(ui::Control* control) {
  if (!control) return;
  FormWindow* shown = formWindow(control->form());
  if (!shown) return;
  FormWindow& window = *shown;
  window.mirrorChanges();
  // The program moves the focus at the user's keys: the style then rings the focused control as
  // it does after a Tab.
  window.window()->setAttribute(Qt::WA_KeyboardFocusChange);
  if (QWidget* widget = window.widgetOf(*control)) {
    widget->setFocus(Qt::OtherFocusReason);
  } else {
    window.setFocus(Qt::OtherFocusReason);
  }
  activeWindow_->follow();
}

ui::FrameSize QtHost::frameOf(const ui::Form& form) const {
  auto twips = [](int pixels) { return static_cast<int>(pixels * kTwipsPerPixel); };
  FormWindow* window = formWindow(form);
  if (window) window->mirrorChanges();
  QMargins frame = window ? window->frame() : typicalFrame_;
  int menuBar = window ? twips(window->menuBarHeight()) : 0;
  return {twips(frame.left()), twips(frame.top()) + menuBar, twips(frame.right()),
          twips(frame.bottom())};
}

void QtHost::focusRefused(ui::Control&, const char*) {}

void QtHost::handlerFailed(const std::exception& error) {
  std::cerr << "zobperna: " << error.what() << '\n';
}

void QtHost::formChanged(ui::Form& form) {
  FormWindow* window = formWindow(form);
  if (!window) return;
  if (serving_ > 0) {
    window->mirrorForm();
  } else if (window->markFormChanged()) {
    listChanged(*window);
  }
}

void QtHost::controlChanged(ui::Control& control) {
  FormWindow* window = formWindow(control.form());
  if (!window) return;
  if (serving_ > 0) {
    window->mirrorControl(control);
  } else if (window->markChanged(control)) {
    listChanged(*window);
  }
}

// A window mirrored on its own stays listed and is not listed twice.
void QtHost::listChanged(FormWindow& window) {
  if (std::find(changedWindows_.begin(), changedWindows_.end(), &window) == changedWindows_.end())
    changedWindows_.emplace_back(&window);
}

void QtHost::serveWindowSystem(const std::function<void()>& serve) {
  yieldsBetweenReadings_ = 1;
  yieldsUntilReading_ = 0;
  mirrorChanges();
  ++serving_;
  struct Served {
    int& serving;
    ~Served() {
      --serving;
      machine::clearVectorUpperHalves();
    }
  } served{serving_};
  serve();
}

void QtHost::mirrorChanges() {
  if (changedWindows_.empty()) return;
  std::vector<QPointer<FormWindow>> changed;
  changed.swap(changedWindows_);
  for (const QPointer<FormWindow>& window : changed) {
    if (window) window->mirrorChanges();
  }
}

// The menu mode shows the bar's items as they are now.
void QtHost::menuTracked(ui::Form& form, const std::vector<ui::Menu*>& path) {
  FormWindow* window = formWindow(form);
  if (!window) return;
  window->mirrorChanges();
  if (FormWindow* bar = window->menuWindow()) bar->showMenuPath(path);
}

std::optional<std::string> QtHost::defaultQueue() const {
  QProcess query;
  // lpstat answers in the user's language; its English answer is the one to read.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "C");
  environment.remove("LANGUAGE");
  query.setProcessEnvironment(environment);
  query.start(QString::fromStdString(spooler_.queryProgram), {"-d"});
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit ||
      query.exitCode() != 0) {
    return std::nullopt;
  }
  QString answer = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
  const QString prefix = "system default destination:";
  if (!answer.startsWith(prefix)) return std::nullopt;
  return answer.mid(prefix.size()).trimmed().toStdString();
}

namespace {

// A name in `folder` that holds no file yet: printout-YYYYMMDD-HHMMSS[-N].pdf.
std::filesystem::path freshPrintoutName(const std::filesystem::path& folder) {
  std::string stem =
      "printout-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  std::filesystem::path path = folder / (stem + ".pdf");
  for (int n = 2; std::filesystem::exists(path); ++n) {
    path = folder / (stem + "-" + std::to_string(n) + ".pdf");
  }
  return path;
}

// A document drawn into a PDF in a folder of its own as its pages come, removed with the folder
// once the queue or the start folder has its copy.
class PdfSpool : public ui::PrintSpool {
 public:
  using Print = std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)>;
  explicit PdfSpool(Print print)
      : print_(std::move(print)), pdf_(folder_.filePath("printout.pdf")) {
    if (!folder_.isValid()) throw RuntimeError(err::kPathFileAccess, "Path/File access error");
  }

  void addPage(const ui::PrintedPage& page) override { pdf_.add(page); }

  void finish() override {
    if (!pdf_.finish()) throw RuntimeError(err::kPathFileAccess, "Path/File access error");
    kept_ = print_(folder_.filePath("printout.pdf").toStdString());
  }

  std::optional<std::filesystem::path> keptFile() const override { return kept_; }

 private:
  Print print_;
  std::optional<std::filesystem::path> kept_;
  QTemporaryDir folder_;
  PdfPages pdf_;
};

}  // namespace

std::unique_ptr<ui::PrintSpool> QtHost::startDocument() {
  return std::make_unique<PdfSpool>(
      [this](const std::filesystem::path& pdf) { return printPdf(pdf); });
}

std::optional<std::filesystem::path> QtHost::printPdf(const std::filesystem::path& spooled) {
  if (std::optional<std::string> queue = defaultQueue()) {
    int status = QProcess::execute(QString::fromStdString(spooler_.printProgram),
                                   {"--", QString::fromStdString(spooled.string())});
    if (status == 0) {
      lastPrintout_ = *queue;
      return std::nullopt;
    }
  }
  std::filesystem::path kept = freshPrintoutName(startFolder_);
  const QString source = QString::fromStdString(spooled.string());
  writeInPlace(kept, [&source](const QString& work) { return QFile::copy(source, work); });
  lastPrintout_ = kept.string();
  return kept;
}

void QtHost::savePicture(const ui::Picture& picture, const std::filesystem::path& path) {
  platform::host::savePicture(picture, path);
}

}  // namespace platform::host

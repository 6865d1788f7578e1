#include "reader/window_listener.h"

#include <atspi/atspi.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <fstream>
#include <iterator>
#include <memory>

#include "reader/screen_readers.h"
#include "reader/speech_service.h"

namespace reader {
namespace {

// The program's name as the bus gives its application.
constexpr char kProgram[] = "zobperna";
// The reader's own connection to the accessibility bus's daemon, apart from the library's.
constexpr char kBusConnection[] = "zobperna-reader-a11y";

QDBusMessage a11yStatus(const char* method) {
  return QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                        "org.freedesktop.DBus.Properties", method);
}

std::string commandLineOf(uint pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool statusSwitch(const char* name) {
  QDBusMessage call = a11yStatus("Get");
  call << QString("org.a11y.Status") << QString(name);
  QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

// Toolkits show their windows on the bus only while this switch is on; they watch it.
bool switchTheBusOn(std::string& error) {
  QDBusMessage call = a11yStatus("Set");
  call << QString("org.a11y.Status") << QString("IsEnabled")
       << QVariant::fromValue(QDBusVariant(true));
  QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
  if (reply.type() == QDBusMessage::ReplyMessage) return true;
  error = "the accessibility bus cannot be switched on: " + reply.errorMessage().toStdString();
  return false;
}

std::string owned(gchar* text) {
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

bool hasState(AtspiAccessible* node, AtspiStateType state) {
  AtspiStateSet* states = atspi_accessible_get_state_set(node);
  bool has = states && atspi_state_set_contains(states, state);
  if (states) g_object_unref(states);
  return has;
}

bool fromTheProgram(AtspiAccessible* node) {
  AtspiAccessible* application = atspi_accessible_get_application(node, nullptr);
  if (!application) return false;
  bool ours = owned(atspi_accessible_get_name(application, nullptr)) == kProgram;
  g_object_unref(application);
  return ours;
}

bool opensMenu(AtspiAccessible* item) {
  if (atspi_accessible_get_child_count(item, nullptr) <= 0) return false;
  AtspiAccessible* child = atspi_accessible_get_child_at_index(item, 0, nullptr);
  if (!child) return false;
  AtspiRole role = atspi_accessible_get_role(child, nullptr);
  g_object_unref(child);
  return role == ATSPI_ROLE_MENU || role == ATSPI_ROLE_POPUP_MENU;
}

std::string shortcutOf(AtspiAccessible* node) {
  AtspiAction* action = atspi_accessible_get_action_iface(node);
  if (!action) return {};
  std::string key = atspi_action_get_n_actions(action, nullptr) > 0
                        ? owned(atspi_action_get_key_binding(action, 0, nullptr))
                        : std::string();
  g_object_unref(action);
  return key;
}

// The name of the menu (not the menu bar) that holds a menu item; empty for anything else.
std::string menuHolding(AtspiAccessible* item) {
  AtspiAccessible* holder = atspi_accessible_get_parent(item, nullptr);
  if (!holder) return {};
  AtspiRole role = atspi_accessible_get_role(holder, nullptr);
  std::string name = role == ATSPI_ROLE_MENU || role == ATSPI_ROLE_POPUP_MENU
                         ? owned(atspi_accessible_get_name(holder, nullptr))
                         : std::string();
  g_object_unref(holder);
  return name;
}

std::optional<FocusedControl> describe(AtspiAccessible* node) {
  AtspiRole role = atspi_accessible_get_role(node, nullptr);
  bool menuItem = role == ATSPI_ROLE_MENU_ITEM || role == ATSPI_ROLE_CHECK_MENU_ITEM;
  std::optional<ControlKind> kind = controlKindOf(role, menuItem && opensMenu(node));
  if (!kind) return std::nullopt;
  FocusedControl control{*kind, owned(atspi_accessible_get_name(node, nullptr)), {}, {}};
  if (*kind == ControlKind::MenuItem) control.shortcut = shortcutOf(node);
  // Qt's bridge passes a checked state on but not whether the control can be checked: a checked
  // menu item is known by its state alone.
  bool checked = hasState(node, ATSPI_STATE_CHECKED);
  if (*kind == ControlKind::CheckBox || *kind == ControlKind::OptionButton || checked ||
      hasState(node, ATSPI_STATE_CHECKABLE))
    control.checked = checked;
  return control;
}

}  // namespace

std::optional<WindowsMode> windowsModeNamed(std::string_view name) {
  if (name == "on") return WindowsMode::On;
  if (name == "off") return WindowsMode::Off;
  if (name == "auto") return WindowsMode::Auto;
  return std::nullopt;
}

WindowListener::WindowListener(WindowsMode mode, Speak speak, FocusMoved focusMoved)
    : mode_(mode), speak_(std::move(speak)), focusMoved_(std::move(focusMoved)) {
  wait_.setSingleShot(true);
  wait_.setInterval(kOneMoment);
  QObject::connect(&wait_, &QTimer::timeout, [this] {
    if (waiting_) read(*waiting_);
    waiting_.reset();
  });
}

WindowListener::~WindowListener() {
  if (listener_) g_object_unref(listener_);
  if (bus_) QDBusConnection::disconnectFromBus(kBusConnection);
}

bool WindowListener::listen(std::string& error) {
  if (mode_ == WindowsMode::Off) return true;
  if (!switchTheBusOn(error)) return false;
  if (atspi_init() > 1) {
    error = "the accessibility bus cannot be reached";
    return false;
  }
  listener_ = atspi_event_listener_new(&WindowListener::onEvent, this, nullptr);
  GError* failure = nullptr;
  for (const char* event : {"object:state-changed:focused", "object:state-changed:checked"}) {
    if (!atspi_event_listener_register(listener_, event, &failure)) {
      error = std::string("the accessibility bus refused to send ") + event + ": " +
              (failure ? failure->message : "");
      g_clear_error(&failure);
      return false;
    }
  }
  return true;
}

void WindowListener::programSaid(const std::string& text) {
  lastProgramText_ = text;
  lastProgramTextAt_ = std::chrono::steady_clock::now();
  // The program's words for a control it announces may come a moment after the focus and say
  // its caption in their own way ("[はい](Y)"): any text of the program in that moment is them.
  waiting_.reset();
  wait_.stop();
}

void WindowListener::onEvent(AtspiEvent* event, void* self) {
  // The event is the listener's to free.
  std::unique_ptr<AtspiEvent, void (*)(AtspiEvent*)> owner(
      event, [](AtspiEvent* given) { g_boxed_free(ATSPI_TYPE_EVENT, given); });
  if (event->detail1 != 1 || !event->source) return;
  std::string_view type = event->type ? event->type : "";
  // A check box checked or cleared is read again only where the focus is.
  if (type.ends_with(":checked") && !hasState(event->source, ATSPI_STATE_FOCUSED)) return;
  static_cast<WindowListener*>(self)->focused(event->source);
}

void WindowListener::focused(AtspiAccessible* source) {
  if (!fromTheProgram(source)) return;
  // The program's words of the control that now has the focus go on, however long its window
  // took to show it.
  if (!programAnnounced(lastProgramText_, owned(atspi_accessible_get_name(source, nullptr))))
    focusMoved_();
  wait_.stop();
  waiting_.reset();
  std::optional<FocusedControl> control = describe(source);
  if (!control) return;
  // An item that the focus brings into another menu says that menu's name first, unless the
  // focus comes from the entry that opens the menu, whose own words have just said it.
  const bool inMenus = control->kind == ControlKind::Menu || control->kind == ControlKind::MenuItem;
  const std::string menu = inMenus ? menuHolding(source) : std::string();
  if (menu != lastMenu_ && !menuEntryJustSaid_) control->menu = menu;
  lastMenu_ = menu;
  menuEntryJustSaid_ = control->kind == ControlKind::Menu;
  if (!programMayAnnounce(control->kind)) {
    read(*control);
    return;
  }
  bool justAnnounced = std::chrono::steady_clock::now() - lastProgramTextAt_ < kOneMoment &&
                       programAnnounced(lastProgramText_, control->name);
  if (justAnnounced) return;
  waiting_ = std::move(control);
  wait_.start();
}

// Whether a screen reader runs is asked as the words are due: one may have started or ended since
// the reader did.
void WindowListener::read(const FocusedControl& control) {
  if (mode_ == WindowsMode::Auto && screenReaderRuns()) return;
  speak_(wordsFor(control));
}

bool WindowListener::screenReaderRuns() {
  return statusSwitch("ScreenReaderEnabled") || screenReaderOnTheBus();
}

// A screen reader listens on the accessibility bus: its connection there, which the bus's daemon
// itself names and tells the process of, however busy the screen reader is.
bool WindowListener::screenReaderOnTheBus() {
  if (!bus_ || !bus_->isConnected()) {
    if (bus_) QDBusConnection::disconnectFromBus(kBusConnection);
    bus_.reset();
    QDBusMessage call = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                       "org.a11y.Bus", "GetAddress");
    QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    bus_ = QDBusConnection::connectToBus(reply.arguments().first().toString(), kBusConnection);
  }
  QDBusConnectionInterface* daemon = bus_->interface();
  if (!daemon) return false;
  QDBusReply<QStringList> names = daemon->registeredServiceNames();
  if (!names.isValid()) return false;
  for (const QString& name : names.value()) {
    if (!name.startsWith(':')) continue;
    auto [known, fresh] = screenReaderConnections_.try_emplace(name.toStdString(), false);
    if (fresh) {
      QDBusReply<uint> pid = daemon->servicePid(name);
      known->second = pid.isValid() && screenReaderCommand(commandLineOf(pid.value()));
    }
    if (known->second) return true;
  }
  return false;
}

}  // namespace reader

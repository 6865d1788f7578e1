#include "reader/window_listener.h"

#include <atspi/atspi.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <memory>

namespace reader {
namespace {

// The program's name as the bus gives its application.
constexpr char kProgram[] = "zobperna";
// Applications on the bus that are screen readers.
constexpr const char* kScreenReaders[] = {"orca"};
// How long the reading of a control waits for the program's own words of it (the program
// announces some controls after a pause of 0.2 s), and how old words naming it may be when the
// focus event comes after them. Long enough for a loaded machine, short enough to be heard as the
// control's reading.
constexpr std::chrono::milliseconds kProgramWordsWait{500};

QDBusMessage a11yStatus(const char* method) {
  return QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                        "org.freedesktop.DBus.Properties", method);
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

std::optional<FocusedControl> describe(AtspiAccessible* node) {
  AtspiRole role = atspi_accessible_get_role(node, nullptr);
  bool menuItem = role == ATSPI_ROLE_MENU_ITEM || role == ATSPI_ROLE_CHECK_MENU_ITEM;
  std::optional<ControlKind> kind = controlKindOf(role, menuItem && opensMenu(node));
  if (!kind) return std::nullopt;
  FocusedControl control{*kind, owned(atspi_accessible_get_name(node, nullptr)), {}, {}};
  if (*kind == ControlKind::MenuItem) control.shortcut = shortcutOf(node);
  if (*kind == ControlKind::CheckBox || *kind == ControlKind::OptionButton ||
      hasState(node, ATSPI_STATE_CHECKABLE))
    control.checked = hasState(node, ATSPI_STATE_CHECKED);
  return control;
}

}  // namespace

std::optional<WindowsMode> windowsModeNamed(std::string_view name) {
  if (name == "on") return WindowsMode::On;
  if (name == "off") return WindowsMode::Off;
  if (name == "auto") return WindowsMode::Auto;
  return std::nullopt;
}

WindowListener::WindowListener(WindowsMode mode, Speak speak)
    : mode_(mode), speak_(std::move(speak)) {
  wait_.setSingleShot(true);
  wait_.setInterval(kProgramWordsWait);
  QObject::connect(&wait_, &QTimer::timeout, [this] {
    if (waiting_) speak_(wordsFor(*waiting_));
    waiting_.reset();
  });
}

WindowListener::~WindowListener() {
  if (listener_) g_object_unref(listener_);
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
  std::optional<FocusedControl> control = describe(source);
  if (!control) return;
  if (mode_ == WindowsMode::Auto && screenReaderRuns()) return;
  wait_.stop();
  waiting_.reset();
  if (!programMayAnnounce(control->kind)) {
    speak_(wordsFor(*control));
    return;
  }
  bool justAnnounced = std::chrono::steady_clock::now() - lastProgramTextAt_ < kProgramWordsWait &&
                       programAnnounced(lastProgramText_, *control);
  if (justAnnounced) return;
  waiting_ = std::move(control);
  wait_.start();
}

bool WindowListener::screenReaderRuns() const {
  if (statusSwitch("ScreenReaderEnabled")) return true;
  AtspiAccessible* desktop = atspi_get_desktop(0);
  bool found = false;
  int count = atspi_accessible_get_child_count(desktop, nullptr);
  for (int i = 0; i < count && !found; ++i) {
    AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, i, nullptr);
    if (!application) continue;
    // The reader's own application cannot answer while the reader waits for the answer.
    if (static_cast<pid_t>(atspi_accessible_get_process_id(application, nullptr)) != getpid()) {
      std::string name = owned(atspi_accessible_get_name(application, nullptr));
      for (const char* reader : kScreenReaders) found = found || name == reader;
    }
    g_object_unref(application);
  }
  g_object_unref(desktop);
  return found;
}

}  // namespace reader

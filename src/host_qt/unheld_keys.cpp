#include "host_qt/unheld_keys.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDateTime>
#include <QKeyEvent>

// libX11's name of a key symbol, declared here: X's header defines names (KeyPress, None) that
// Qt's headers use.
extern "C" char* XKeysymToString(unsigned long keysym);

namespace platform::host {
namespace {

// A key as the registry takes it: D-Bus signature (uinnisb).
struct RegistryKey {
  uint type;
  int keysym;
  qint16 scanCode;
  qint16 modifiers;
  int timestamp;
  QString text;
  bool isText;
};

QDBusArgument& operator<<(QDBusArgument& out, const RegistryKey& key) {
  out.beginStructure();
  out << key.type << key.keysym << key.scanCode << key.modifiers << key.timestamp << key.text
      << key.isText;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RegistryKey& key) {
  in.beginStructure();
  in >> key.type >> key.keysym >> key.scanCode >> key.modifiers >> key.timestamp >> key.text >>
      key.isText;
  in.endStructure();
  return in;
}

bool isKey(const QEvent& event) {
  return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

// The keys a screen reader's commands are pressed with (Orca's desktop and laptop layouts).
bool isScreenReaderModifier(const QKeyEvent& key) {
  return key.key() == Qt::Key_Insert || key.key() == Qt::Key_CapsLock;
}

// The registry's modifier bits, as its key listeners match them.
uint registryModifiers(const QKeyEvent& key) {
  enum { kShift = 0, kShiftLock = 1, kControl = 2, kAlt = 3, kMeta = 4 };
  constexpr uint kLockMask = 1 << 1;  // X's Caps Lock state
  uint bits = 0;
  Qt::KeyboardModifiers held = key.modifiers();
  if (held & Qt::ShiftModifier && key.key() != Qt::Key_Shift) bits |= 1 << kShift;
  if (key.nativeModifiers() & kLockMask) bits |= 1 << kShiftLock;
  if (held & Qt::ControlModifier && key.key() != Qt::Key_Control) bits |= 1 << kControl;
  if (held & Qt::AltModifier && key.key() != Qt::Key_Alt) bits |= 1 << kAlt;
  if (held & Qt::MetaModifier && key.key() != Qt::Key_Meta) bits |= 1 << kMeta;
  return bits;
}

// What the registry's listeners match a key by: the character it types, or the key's X name
// ("Down", "KP_Insert", "Return") for one that types none.
QString registryKeyText(const QKeyEvent& key) {
  QString text = key.text();
  if (!text.isEmpty() && text.at(0).isPrint()) return text;
  const char* name = XKeysymToString(key.nativeVirtualKey());
  return name ? QString::fromLatin1(name) : QString();
}

// The accessibility bus, whose address the session bus gives; none where it gives none.
std::unique_ptr<QDBusConnection> connectAccessibilityBus() {
  qDBusRegisterMetaType<RegistryKey>();
  QDBusMessage ask =
      QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
  QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
  if (!address.isValid()) return nullptr;
  auto bus = std::make_unique<QDBusConnection>(
      QDBusConnection::connectToBus(address.value(), "zobperna-unheld-keys"));
  if (!bus->isConnected()) return nullptr;
  return bus;
}

}  // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

ProgramApplication::~ProgramApplication() {
  if (accessibilityBus_) QDBusConnection::disconnectFromBus(accessibilityBus_->name());
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  if (!event->spontaneous() || !isKey(*event) || !QAccessible::isActive())
    return QApplication::notify(receiver, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (isScreenReaderModifier(key)) screenReaderModifierDown_ = key.type() == QEvent::KeyPress;
  if (isScreenReaderModifier(key) || screenReaderModifierDown_)
    return QApplication::notify(receiver, event);
  tellRegistry(key);
  // A key sent by the program itself is one Qt's bridge lets through at once.
  QKeyEvent unheld(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                   key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                   key.count(), key.device());
  unheld.setTimestamp(key.timestamp());
  bool handled = QApplication::notify(receiver, &unheld);
  event->setAccepted(unheld.isAccepted());
  return handled;
}

void ProgramApplication::tellRegistry(const QKeyEvent& key) {
  if (!busSought_) {
    busSought_ = true;
    accessibilityBus_ = connectAccessibilityBus();
  }
  if (!accessibilityBus_) return;
  enum { kPressed = 0, kReleased = 1 };
  QString text = registryKeyText(key);
  RegistryKey told{uint(key.type() == QEvent::KeyPress ? kPressed : kReleased),
                   int(key.nativeVirtualKey()),
                   qint16(key.nativeScanCode()),
                   qint16(registryModifiers(key)),
                   int(QDateTime::currentMSecsSinceEpoch()),
                   text,
                   !text.isEmpty()};
  QDBusMessage message = QDBusMessage::createMethodCall(
      "org.a11y.atspi.Registry", "/org/a11y/atspi/registry/deviceeventcontroller",
      "org.a11y.atspi.DeviceEventController", "NotifyListenersSync");
  message.setArguments({QVariant::fromValue(told)});
  message.setAutoStartService(false);
  accessibilityBus_->send(message);  // its answer, whether a listener took the key, is not awaited
}

}  // namespace platform::host

#pragma once
// The program's application: Qt's, except that keys are never held for the accessibility bus.
//
// While any client listens on the accessibility bus, Qt's bridge sends each key to the bus's
// registry and holds the key until the registry answers, which waits for every screen reader's key
// handling; when one answers late (after 100 ms), each key waits that long and Qt warns of it. Here
// a key goes to the program at once, and the registry is told of it as Qt would tell it, without
// waiting for the answer: a screen reader still hears every key (its key echo and its commands).
// Only the screen reader's own modifier (Insert or Caps Lock) and the keys pressed while it is down
// are held as Qt holds them, so that the screen reader can keep its commands from the program.

#include <QApplication>
#include <QDBusConnection>
#include <memory>

class QKeyEvent;

namespace platform::host {

class ProgramApplication : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);
  ~ProgramApplication() override;

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // Tells the registry of the key without waiting for its answer.
  void tellRegistry(const QKeyEvent& key);

  bool busSought_ = false;  // once, at the first key told
  bool screenReaderModifierDown_ = false;
  std::unique_ptr<QDBusConnection> accessibilityBus_;  // none where it cannot be reached
};

}  // namespace platform::host

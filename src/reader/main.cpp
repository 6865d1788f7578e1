// zobperna-reader: speaks the program's clipboard texts. Every new clipboard text that ends with
// the end mark is spoken without the mark through speech-dispatcher, in Japanese, cancelling what
// is still being spoken (reader/speech_service.h); the user's own copies (no mark) are not read. By
// default the voice is given kana readings of the kanji, for a voice that cannot read kanji;
// --kanji gives it the text as it is. Beside the clipboard texts it reads the program's menus and
// buttons as they gain the focus, where no screen reader does (reader/window_listener.h).

#include <QClipboard>
#include <QGuiApplication>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "reader/kana_readings.h"
#include "reader/one_per_display.h"
#include "reader/speech_dispatcher.h"
#include "reader/speech_queue.h"
#include "reader/speech_service.h"
#include "reader/spoken_text.h"
#include "reader/voice_text.h"
#include "reader/window_listener.h"

namespace {

constexpr const char* kUsage =
    "usage: zobperna-reader [--kanji] [--windows=auto|on|off]\n"
    "  Speaks each new clipboard text of the display that ends with \"。｡.\" through\n"
    "  speech-dispatcher. --kanji hands the voice the texts as written, for a voice that reads\n"
    "  kanji; without it the voice gets kana readings made with MeCab.\n"
    "  --windows: whether the program's menus, menu items, buttons, check boxes, option buttons\n"
    "  and list items are read by name and kind as they gain the focus. auto (the default) reads\n"
    "  them unless a screen reader (Orca) runs; on always; off never.\n";

int fail(const std::string& message) {
  std::cerr << "zobperna-reader: " << message << '\n';
  return 1;
}

std::string lockFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime ? runtime : "/tmp";
}

// For the latency benchmark: when ZOB_READER_TIMES names a file, each text's moments (seconds
// since the epoch) are added to it: taken from the clipboard, read, handed to the service.
void noteMoment(const char* moment) {
  static const char* times = std::getenv("ZOB_READER_TIMES");
  if (!times) return;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  std::ofstream(times, std::ios::app)
      << std::fixed << std::chrono::duration<double>(now).count() << ' ' << moment << std::endl;
}

// The clipboard texts and the windows' readings speak with one voice, the newest first; the
// speaking thread sends them to the speech service, so that a slow service never holds the
// clipboard's next text.
class Reader {
 public:
  Reader(reader::SpeechQueue& speech, reader::KanaReadings* readings, reader::WindowsMode mode)
      : speech_(speech),
        readings_(readings),
        windows_(
            mode, [this](const std::string& words) { say(words, false); },
            [this] { speech_.post({reader::SpeechRequest::Kind::FocusMoved}); }) {}

  bool listen(std::string& error) { return windows_.listen(error); }

  void clipboardChanged() {
    std::optional<std::string> text =
        reader::textToSpeak(QGuiApplication::clipboard()->text().toStdString());
    if (!text) return;
    noteMoment("taken");
    windows_.programSaid(*text);
    say(*text, true);
  }

 private:
  void say(const std::string& text, bool programs) {
    std::string spoken = readings_ ? readings_->of(text) : reader::normalisedForVoice(text);
    noteMoment("read");
    using Kind = reader::SpeechRequest::Kind;
    speech_.post({programs ? Kind::ProgramText : Kind::WindowWords, spoken});
  }

  reader::SpeechQueue& speech_;
  reader::KanaReadings* readings_;
  reader::WindowListener windows_;
};

void speak(reader::SpeechQueue& queue, reader::SpeechService& service) {
  reader::Voice voice(
      service, [](reader::Voice::Moment until) { std::this_thread::sleep_until(until); },
      [] { return std::chrono::steady_clock::now(); });
  reader::speakFromQueue(queue, voice, [](const reader::SpeechRequest&, const std::string& error) {
    if (!error.empty()) std::cerr << "zobperna-reader: " << error << '\n';
    noteMoment("handed");
  });
}

}  // namespace

int main(int argc, char** argv) {
  bool kanji = false;
  reader::WindowsMode windows = reader::WindowsMode::Auto;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    std::optional<reader::WindowsMode> mode;
    if (argument == "--kanji") {
      kanji = true;
    } else if (argument.starts_with("--windows=") &&
               (mode = reader::windowsModeNamed(argument.substr(std::strlen("--windows="))))) {
      windows = *mode;
    } else {
      std::cerr << kUsage;
      return argument == "--help" ? 0 : 2;
    }
  }
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return fail("no display is named (DISPLAY is not set)");
  // A speech service that went away breaks the connection's socket; the next text reconnects.
  std::signal(SIGPIPE, SIG_IGN);

  std::string error;
  reader::DisplayLock lock;
  if (!lock.take(lockFolder(), display, error)) return fail(error);
  std::unique_ptr<reader::KanaReadings> readings;
  if (!kanji &&
      !(readings = reader::KanaReadings::open(reader::userDictionaryBesideExecutable(), error)))
    return fail("MeCab cannot start: " + error + " (--kanji runs without readings)");
  reader::SpeechQueue queue;
  reader::SpeechDispatcher speech([&queue](int message, reader::SpeechEvent event) {
    queue.post({reader::SpeechRequest::Kind::Report, "", message, event,
                std::chrono::steady_clock::now()});
  });
  if (!speech.connect(error)) return fail("no speech service: " + error);

  // The clipboard is X's: under Wayland, its X server's clipboard is the one shared with X clients.
  qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
  QGuiApplication app(argc, argv);
  if (QGuiApplication::platformName() != "xcb")
    return fail(std::string("the display ") + display + " cannot be opened");
  std::thread speaking(speak, std::ref(queue), std::ref(speech));
  Reader reader(queue, readings.get(), windows);
  // Without the bus the clipboard texts are still read.
  if (!reader.listen(error))
    std::cerr << "zobperna-reader: the windows are not read: " << error << '\n';
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                   [&reader] { reader.clipboardChanged(); });
  std::cout << "zobperna-reader: reading the clipboard of " << display << std::endl;
  int status = app.exec();
  queue.close();
  speaking.join();
  return status;
}

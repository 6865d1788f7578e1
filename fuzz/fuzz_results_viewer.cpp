// The results file as the viewer shows it: any bytes, lines ended by CR, LF or CR LF, stray halves
// of CP932 characters. The viewer shows the file's lines, leaves the file as it was, reads its
// lines, characters and selections aloud under the reading keys and closes with Esc.

#include <cstdint>

#include "fuzz_session.h"
#include "speech/speech_state.h"
#include "viewers/frm_help.h"

using zob_fuzz::require;

namespace {

// The reading keys, one picked by each of the input's first bytes.
constexpr const char* kKeys[] = {"Down",     "Up",        "PageDown",       "PageUp",
                                 "Right",    "Left",      "Shift+Right",    "Shift+Down",
                                 "Ctrl+End", "Ctrl+Home", "Ctrl+PageDown",  "F12",
                                 "End",      "Home",      "Shift+PageDown", "Ctrl+Shift+S"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t keyBytes = std::min<size_t>(size, 4);
  const std::string file(reinterpret_cast<const char*>(data) + keyBytes, size - keyBytes);
  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  drive.write("KEKKA.TXT", file);
  zob::speech().speechMode = 2;
  zob_fuzz::ProgramThread program;
  platform::host::Session& s = program.session();
  s.call([] { zob::loadResultText(u"T:\\KEKKA.TXT"); });
  // No input is near the box's limit: the file is always shown.
  require(s.waiting() == platform::host::Waiting::Modal && zob::frmHelpSlot().isLoaded() &&
              zob::frmHelp().Visible(),
          "the viewer did not show the file");
  std::optional<zob::Text> shown;
  s.call([&] { shown = zob::readResultText(u"T:\\KEKKA.TXT"); });
  require(shown && zob::frmHelp().RichTextBox1.Text() == *shown, "the viewer shows another text");
  for (size_t k = 0; k < keyBytes; ++k) s.key(kKeys[data[k] % std::size(kKeys)]);
  s.key("Esc");
  program.answerMessages();
  require(!zob::frmHelp().Visible(), "Esc did not close the viewer");
  require(drive.read("KEKKA.TXT") == file, "viewing the results changed them");
  return 0;
}

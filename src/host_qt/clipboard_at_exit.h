#pragma once
// On Windows the clipboard keeps its text after the program ends; on X11 a text lives only as
// long as the program offering it. At the end of a run in windows the text on the clipboard, which
// is the user's own text put back, is handed to the small keeper process built beside the program
// (zobperna-clipboard), which offers it until another program (a clipboard manager among them)
// takes the clipboard. Nothing is done off X11 or when the clipboard is not ours.

namespace platform::host {

void keepClipboardAfterExit();

}  // namespace platform::host

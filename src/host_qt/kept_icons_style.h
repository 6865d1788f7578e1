#pragma once
// The application's style with its standard icons made once per process. Qt's styles make a
// standard icon anew at each request, reading and decoding its images, and every menu bar asks for
// one as it is built: with a window per group and a menu bar of several rows in each, that
// reading was most of the cost of opening the windows. Everything else is the style's own.

namespace platform::host {

// Puts the kept icons before the application's style; a second call leaves them as they are.
// A QApplication must exist.
void keepStandardIcons();

}  // namespace platform::host

#pragma once
// The program's windows read over the accessibility bus as a screen reader reads them, through
// tests/accessibility/read_window.py (named by ZOB_BUS_READER), started once for a test: each
// window by its title, answered with the role the bus gives it, its text boxes (name, text, caret,
// labels) and its menu items (checkable, checked), compared here with its form. While the reader
// reads, only the events posted to the program are served, through which it answers the bus: no
// timer of a test's steps runs meanwhile.

#include <QProcess>
#include <QStringList>
#include <memory>

#include "host_qt/form_window.h"

namespace zob_test {

class BusReader {
 public:
  // A reader when ZOB_BUS_READER names its script; nullptr otherwise.
  static std::unique_ptr<BusReader> startIfAsked();
  explicit BusReader(const QString& script);
  ~BusReader();

  // What the bus shows wrongly of `window`, a line each: a top-level window not a frame (a dialog
  // while shown modally), a text box shown without a name, without its text, caret or label, a
  // check item of its menus not checkable.
  QStringList faultsOf(platform::host::FormWindow& window);

 private:
  QProcess reader_;
};

}  // namespace zob_test

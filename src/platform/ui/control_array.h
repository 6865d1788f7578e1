#pragma once
// A control array: elements 0..count-1 of one control type under one name, each registered with
// the form by name and index. Extra constructor arguments are passed to every element.

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class Form;

template <class C>
class ControlArray {
 public:
  template <class... Extra>
  ControlArray(Form* form, const std::string& name, int count, Extra&&... extra) {
    for (int i = 0; i < count; ++i) items_.push_back(std::make_unique<C>(form, name, i, extra...));
  }
  C& operator[](int index) { return *items_.at(index); }
  const C& operator[](int index) const { return *items_.at(index); }
  int count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<std::unique_ptr<C>> items_;  // elements keep their address
};

}  // namespace platform::ui

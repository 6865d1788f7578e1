// zobperna: the program's entry point.

#include <iostream>

int main() {
  std::cout << "zobperna: the platform layer is built; tables open in a later step.\n";
  return 0;
}

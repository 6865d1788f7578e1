#include "scoring/print_labels.h"

namespace zob {

void printLabels() {}

}  // namespace zob

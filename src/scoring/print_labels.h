#pragma once
// Address labels of the record range: the items and the layout are asked for here, then the
// labels printed. Until the label printing lands nothing is asked and nothing printed; the
// menu's own steps around it run all the same.

namespace zob {

void printLabels();

}  // namespace zob

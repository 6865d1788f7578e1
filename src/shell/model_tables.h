#pragma once
// The model tables (blank tables with a ready-made layout) and the sample tables (filled in) of
// the start screen. Each lives in the start folder as an ordinary table, its item-definition file
// named "k" and the data file's name, beside a pair of templates: byte-for-byte copies of the two
// files, installed with the program and only ever read. A model whose item-definition file is
// gone is restored from them; a data file that is still there is never replaced.

#include "platform/text/encoding.h"

namespace zob {

struct ModelTable {
  int code;                      // 1..6 models, 100 and 101 samples
  const char16_t* caption;       // as the start screen names it
  const char16_t* dataFile;      // in the start folder
  const char16_t* itemTemplate;  // of the item-definition file "k" + dataFile
  const char16_t* dataTemplate;
};

// The table of that code; nullptr for any other code.
const ModelTable* modelTable(int code);

// Restores the model's missing item-definition file from its template, and its data file too
// when that is missing as well; nothing is copied unless every template needed is there. False
// when a template is missing or a copy failed.
bool restoreModelTable(const ModelTable& model, const platform::Text& startFolder);

}  // namespace zob

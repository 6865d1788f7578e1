/*
 * Finds a model table by its code and puts its files back in the start folder from templates kept
 * there, leaving a data file that already exists untouched.
 */
#include "shell/model_tables.h"

#include "platform/error.h"
#include "platform/files/file_system.h"

namespace zob {
namespace {

using platform::Text;

// Codes jump from 6 to 100, so modelTable compares them instead of indexing.
constexpr ModelTable kModels[] = {
    {1, u"家計簿", u"家計簿.txt", u"km1.___", u"m1.___"},
    {2, u"アドレス帖", u"アドレス帖.txt", u"km2.___", u"m2.___"},
    {3, u"20バイト10項目集計表", u"20バイト10項目集計表.txt", u"ks10.___", u"s10.___"},
    {4, u"4バイト50項目集計表", u"4バイト50項目集計表.txt", u"ks50.___", u"s50.___"},
    {5, u"2バイト100項目集計表", u"2バイト100項目集計表.txt", u"ks100.___", u"s100.___"},
    {6, u"1行40バイト原稿用紙", u"1行40バイト原稿用紙.txt", u"kg40.___", u"g40.___"},
    {100, u"サンプル住所録", u"サンプル住所録.txt", u"kサンプル住所録.___", u"サンプル住所録.___"},
    {101, u"サンプル試験結果", u"サンプル試験結果.txt", u"kサンプル試験結果.___",
     u"サンプル試験結果.___"},
};

}  // namespace

const ModelTable* modelTable(int code) {
  for (const ModelTable& model : kModels) {
    if (model.code == code) return &model;
  }
  return nullptr;
}

// The folder is joined to the names as it stands, so it must end with a separator.
bool restoreModelTable(const ModelTable& model, const Text& startFolder) {
  platform::FileSystem& fs = platform::fileSystem();
  const Text dataFile = startFolder + model.dataFile;
  const Text itemTemplate = startFolder + model.itemTemplate;
  const Text dataTemplate = startFolder + model.dataTemplate;
  const bool dataMissing = !fs.FileExists(dataFile);
  // Checked before anything is copied; the data template matters only when the data file is
  // missing.
  if (!fs.FileExists(itemTemplate) || (dataMissing && !fs.FileExists(dataTemplate))) return false;
  try {
    if (dataMissing) fs.FileCopy(dataTemplate, dataFile);
    // 家計簿.txt gets its item file as k家計簿.txt, even when the data was kept.
    fs.FileCopy(itemTemplate, startFolder + u"k" + model.dataFile);
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

}  // namespace zob
